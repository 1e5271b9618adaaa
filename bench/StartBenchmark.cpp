// How long Kelvane takes from launch to the first drawn frame of the sites screen, on a profile with stored sites,
// and its peak memory, beside a Qt Quick Controls window with a tool bar and five rows of text started the same way.
// Both run offscreen as child processes of the release build.

#include "Benchmark.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>

namespace kelvane::bench {
namespace {

struct Launch
{
    double milliseconds = 0;
    double megabytes = 0;
};

QString program(const QString& name)
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(name);
}

/// Runs the program under /usr/bin/time until it prints the line that its first wanted frame is drawn, and then
/// until it ends; the peak resident memory comes from time's report.
Launch launch(const QString& path, const QStringList& arguments)
{
    const QTemporaryDir scratch;
    const QString report = QDir(scratch.path()).filePath(QStringLiteral("rss"));
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("KELVANE_QUIT_AFTER_SITES_SCREEN"), QStringLiteral("1"));
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);

    QElapsedTimer clock;
    clock.start();
    child.start(QStringLiteral("/usr/bin/time"),
                QStringList{QStringLiteral("-f"), QStringLiteral("%M"), QStringLiteral("-o"), report, path}
                    + arguments);
    QByteArray output;
    while (!output.contains("first frame")) {
        if (!child.waitForReadyRead(30000))
            qFatal("%s drew no first frame: %s", qPrintable(path), output.constData());
        output += child.readAllStandardOutput();
    }
    Launch result;
    result.milliseconds = double(clock.nsecsElapsed()) / 1e6;
    if (!child.waitForFinished(30000) || child.exitCode() != 0)
        qFatal("%s did not end well after its first frame", qPrintable(path));
    QFile rss(report);
    if (!rss.open(QIODevice::ReadOnly))
        qFatal("/usr/bin/time wrote no report");
    result.megabytes = rss.readAll().trimmed().split('\n').last().toDouble() / 1024;
    return result;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

/// The median time and the median memory of some launches, each taken apart.
Launch medianOf(const std::vector<Launch>& launches)
{
    std::vector<double> times;
    std::vector<double> memory;
    for (const Launch& one : launches) {
        times.push_back(one.milliseconds);
        memory.push_back(one.megabytes);
    }
    return {median(times), median(memory)};
}

std::vector<Figure> run()
{
    constexpr int runs = 7;
    QTemporaryDir root(QDir::current().filePath(QStringLiteral("start-bench-XXXXXX")));
    int profiles = 0;
    // A fresh storage folder for each launch, with the demo's sites stored and no password.
    const auto freshProfile = [&]() -> QStringList {
        const QString folder = root.filePath(QStringLiteral("profile-%1").arg(++profiles));
        QProcess demo;
        demo.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        demo.start(program(QStringLiteral("kelvane-demo-profile")), {QStringLiteral("--data-dir"), folder});
        if (!demo.waitForFinished(60000) || demo.exitCode() != 0)
            qFatal("kelvane-demo-profile could not prepare %s", qPrintable(folder));
        return {QStringLiteral("--data-dir"),      folder,
                QStringLiteral("--documents-dir"), folder + u"/documents"_qs,
                QStringLiteral("--device"),        QStringLiteral("phone")};
    };

    // The two take turns, so that other work on the machine weighs on both alike; each profile is made before its
    // launch, outside the time.
    std::vector<Launch> floors;
    std::vector<Launch> measures;
    for (int i = 0; i < runs; ++i) {
        floors.push_back(launch(program(QStringLiteral("kelvane-bench-floor-window")), {}));
        measures.push_back(launch(program(QStringLiteral("kelvane")), freshProfile()));
    }
    const Launch floor = medianOf(floors);
    const Launch measured = medianOf(measures);
    return {{QStringLiteral("start"), measured.milliseconds, floor.milliseconds, 1.4},
            {QStringLiteral("start-memory"), measured.megabytes, floor.megabytes, 1.3, QStringLiteral("MB")}};
}

const Registration registration(QStringLiteral("start"), run);

} // namespace
} // namespace kelvane::bench
