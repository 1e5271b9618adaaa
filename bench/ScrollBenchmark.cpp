// How long a frame of the items table and of the items grid takes while scrolling with 5,000 rows loaded, beside
// the same with 50 rows, each run offscreen in a child process of the release build.

#include "Benchmark.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>

#include <algorithm>

namespace kelvane::bench {
namespace {

/// The child's own median frame of one run.
double frameOf(const QString& kind, int rows)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("kelvane-bench-scroll")),
                {QStringLiteral("--kind"), kind, QStringLiteral("--rows"), QString::number(rows)});
    if (!child.waitForFinished(120000) || child.exitCode() != 0)
        qFatal("kelvane-bench-scroll did not end well for %s with %d rows", qPrintable(kind), rows);
    const QByteArray output = child.readAllStandardOutput().trimmed();
    if (!output.startsWith("frame="))
        qFatal("kelvane-bench-scroll printed no frame: %s", output.constData());
    return output.mid(6).toDouble();
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

std::vector<Figure> run()
{
    // The floor's runs and the measured ones take turns, so that a slower stretch of the machine weighs on both.
    constexpr int runs = 5;
    std::vector<Figure> figures;
    for (const QString& kind : {QStringLiteral("table"), QStringLiteral("grid")}) {
        std::vector<double> floors;
        std::vector<double> measures;
        for (int i = 0; i < runs; ++i) {
            floors.push_back(frameOf(kind, 50));
            measures.push_back(frameOf(kind, 5000));
        }
        figures.push_back({QStringLiteral("scroll-") + kind, median(measures), median(floors), 1.3});
    }
    return figures;
}

const Registration registration(QStringLiteral("scroll"), run);

} // namespace
} // namespace kelvane::bench
