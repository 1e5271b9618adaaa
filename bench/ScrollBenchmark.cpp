// How long a frame of the items table and of the items grid takes while scrolling with 5,000 rows loaded, beside
// the same with 50 rows, each run offscreen in a child process of the release build.

#include "Benchmark.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>

#include <algorithm>

namespace kelvane::bench {
namespace {

/// The median of a few runs of the child's own median frame.
double frameMilliseconds(const QString& kind, int rows)
{
    constexpr int runs = 5;
    std::vector<double> frames;
    for (int i = 0; i < runs; ++i) {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("kelvane-bench-scroll")),
                    {QStringLiteral("--kind"), kind, QStringLiteral("--rows"), QString::number(rows)});
        if (!child.waitForFinished(120000) || child.exitCode() != 0)
            qFatal("kelvane-bench-scroll did not end well for %s with %d rows", qPrintable(kind), rows);
        const QByteArray output = child.readAllStandardOutput().trimmed();
        if (!output.startsWith("frame="))
            qFatal("kelvane-bench-scroll printed no frame: %s", output.constData());
        frames.push_back(output.mid(6).toDouble());
    }
    std::sort(frames.begin(), frames.end());
    return frames[frames.size() / 2];
}

std::vector<Figure> run()
{
    std::vector<Figure> figures;
    for (const QString& kind : {QStringLiteral("table"), QStringLiteral("grid")}) {
        const double floor = frameMilliseconds(kind, 50);
        const double measured = frameMilliseconds(kind, 5000);
        figures.push_back({QStringLiteral("scroll-") + kind, measured, floor, 1.3});
    }
    return figures;
}

const Registration registration(QStringLiteral("scroll"), run);

} // namespace
} // namespace kelvane::bench
