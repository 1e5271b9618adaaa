// How much memory a GetListItems answer of 50,000 rows (about 50 MB) costs the program at its peak, from the bytes
// arriving to the records made of them, beside pugixml parsing the same bytes in place plus the same records. Each
// side runs three times, each time in a fresh process of its own.

#include "Benchmark.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>

#include <algorithm>

namespace kelvane::bench {
namespace {

constexpr int rowCount = 50'000;

double peakGrowth(const QString& side)
{
    std::vector<double> runs;
    for (int run = 0; run < 3; ++run) {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(
            QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("kelvane-bench-answer-memory")),
            {side, QString::number(rowCount)});
        if (!child.waitForFinished(-1) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
            qFatal("kelvane-bench-answer-memory did not end well for %s", qPrintable(side));
        runs.push_back(child.readAllStandardOutput().split(' ').value(0).toDouble());
    }
    std::ranges::sort(runs);
    return runs[runs.size() / 2];
}

std::vector<Figure> run()
{
    const double floor = peakGrowth(QStringLiteral("floor"));
    const double measured = peakGrowth(QStringLiteral("measured"));
    return {{QStringLiteral("answer-memory"), measured, floor, 1.2, QStringLiteral("MB")}};
}

const Registration registration(QStringLiteral("answer-memory"), run);

} // namespace
} // namespace kelvane::bench
