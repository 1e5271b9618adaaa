// How long a 300 MB document takes to go up through the program's upload to an NTLM site on a connection not yet
// signed in, beside curl putting the same file to the same site, how much the program's memory grows meanwhile, and
// how many bytes it sent.

#include "BenchScope.h"
#include "Benchmark.h"
#include "domain/records/KelvaneWeb.h"
#include "ntlm/NtlmProxy.h"
#include "ntlm/PageServer.h"
#include "sharepoint/soap/SharePointService.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QProcess>

#include <algorithm>
#include <vector>

namespace kelvane::bench {
namespace {

constexpr qint64 documentSize = 300LL * 1024 * 1024;
constexpr qint64 megabyte = 1024 * 1024;
const QString password = QStringLiteral("Bench-Windows-1");

/// A figure of this process from the kernel: a line of /proc/self/status in megabytes, or of /proc/self/io in bytes.
qint64 procFigure(const QString& file, const QByteArray& figure)
{
    QFile status(file);
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(figure + ':'))
            return line.mid(figure.size() + 1).trimmed().split(' ').value(0).toLongLong();
    return 0;
}

double memoryMegabytes(const QByteArray& figure)
{
    return double(procFigure(QStringLiteral("/proc/self/status"), figure)) / 1024;
}

/// Everything the process wrote, to files and sockets alike; during an upload, the request on the wire.
qint64 bytesWritten()
{
    return procFigure(QStringLiteral("/proc/self/io"), "wchar");
}

void resetPeakMemory()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (!clear.open(QIODevice::WriteOnly) || clear.write("5") != 1)
        qFatal("The peak memory cannot be reset");
}

/// Bytes that do not compress, written a block at a time.
void writeDocument(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("The document cannot be written");
    QByteArray block(4 * 1024 * 1024, Qt::Uninitialized);
    quint64 state = 0x9E3779B97F4A7C15ULL;
    for (qint64 written = 0; written < documentSize; written += block.size()) {
        for (qsizetype i = 0; i + 8 <= block.size(); i += 8) {
            state ^= state << 13;
            state ^= state >> 7;
            state ^= state << 17;
            std::memcpy(block.data() + i, &state, 8);
        }
        if (file.write(block) != block.size())
            qFatal("The document cannot be written");
    }
}

std::vector<Figure> run()
{
    const QStringList missing = standin::NtlmProxy::missingPrograms();
    if (!missing.isEmpty())
        qFatal("Not installed (scripts/setup installs them): %s", qPrintable(missing.join(u", ")));
    const BenchScope scope;
    standin::PageServer page;
    standin::NtlmProxy proxy({.password = password, .pagePort = page.port()});
    if (!proxy.start())
        qFatal("%s", qPrintable(proxy.error()));
    const QString path = scope.path(QStringLiteral("big.bin"));
    writeDocument(path);
    const QString url = proxy.httpOrigin() + QStringLiteral("/sites/bench/Shared%20Documents/big.bin");

    const auto putWithCurl = [&] {
        QProcess curl;
        curl.start(QStringLiteral("curl"),
                   {QStringLiteral("-sf"), QStringLiteral("--ntlm"), QStringLiteral("-u"),
                    QStringLiteral("TEAM\\anna:") + password, QStringLiteral("-T"), path, QStringLiteral("-o"),
                    QStringLiteral("/dev/null"), url});
        if (!curl.waitForFinished(-1) || curl.exitCode() != 0)
            qFatal("curl could not put the document");
    };

    // Each run signs in as another user, so that no connection signed in before can take the upload.
    int runs = 0;
    double growth = 0;
    qint64 sent = 0;
    const auto putWithProgram = [&] {
        auto site =
            std::make_shared<KelvaneSite>(QStringLiteral("Bench"), proxy.httpOrigin() + QStringLiteral("/sites/bench"));
        site->authMethod = ServiceAuthenticationMethodEnum::WindowsBase;
        site->userName = QStringLiteral("anna%1").arg(++runs);
        site->password = password;
        site->domain = QStringLiteral("TEAM");
        resetPeakMemory();
        const double before = memoryMegabytes("VmRSS");
        const qint64 written = bytesWritten();
        QEventLoop loop;
        bool done = false;
        SharePointService::getInstance().uploadPath(
            KelvaneWeb::placeholder(site), path, url,
            [&](const QString&) {
                done = true;
                loop.quit();
            },
            [&](const RemoteServiceError& error) { qFatal("The upload failed: %s", qPrintable(error.toString())); });
        if (!done)
            loop.exec();
        sent = std::max(sent, bytesWritten() - written);
        growth = std::max(growth, memoryMegabytes("VmHWM") - before);
    };

    // The two take turns, so that other work on the machine weighs on both alike.
    constexpr int rounds = 3;
    std::vector<double> floors;
    std::vector<double> measures;
    for (int round = 0; round < rounds; ++round) {
        page.clear();
        floors.push_back(medianMilliseconds(1, {}, putWithCurl));
        page.clear();
        measures.push_back(medianMilliseconds(1, {}, putWithProgram));
    }
    std::ranges::sort(floors);
    std::ranges::sort(measures);
    const double floor = floors[rounds / 2];
    const double measured = measures[rounds / 2];
    qint64 arrived = 0;
    for (const auto& received : page.received())
        arrived += received.bodyBytes;
    if (arrived != documentSize)
        qFatal("The page received %lld bytes", arrived);

    return {{QStringLiteral("upload"), measured, floor, 1.3},
            {QStringLiteral("upload-memory"), growth, 32, 1.0, QStringLiteral("MB")},
            {QStringLiteral("upload-bytes"), double(sent) / megabyte, double(documentSize + megabyte) / megabyte, 1.0,
             QStringLiteral("MB")}};
}

const Registration registration(QStringLiteral("upload"), run);

} // namespace
} // namespace kelvane::bench
