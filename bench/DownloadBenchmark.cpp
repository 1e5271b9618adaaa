// How long a 512 MB document takes to arrive on disk through the program's download, beside curl fetching it from the
// same server into the same folder, and how much the program's memory grows meanwhile.

#include "BenchScope.h"
#include "Benchmark.h"
#include "domain/context/DataManagerContext.h"
#include "sharepoint/soap/SharePointService.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <httplib.h>

#include <chrono>
#include <thread>

namespace kelvane::bench {
namespace {

constexpr qint64 documentSize = 512LL * 1024 * 1024;
constexpr size_t chunkSize = 256 * 1024;

/// A figure of this process's memory from the kernel, in megabytes: "VmRSS" now, "VmHWM" the most since the last
/// `resetPeakMemory`.
double memoryMegabytes(const QByteArray& figure)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(figure + ':'))
            return line.mid(figure.size() + 1).trimmed().split(' ').value(0).toDouble() / 1024;
    return 0;
}

void resetPeakMemory()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (!clear.open(QIODevice::WriteOnly) || clear.write("5") != 1)
        qFatal("The peak memory cannot be reset");
}

/// Bytes that do not compress, so that nothing on the way can shortcut them.
std::string randomBytes(size_t size)
{
    std::string bytes(size, '\0');
    quint64 state = 0x9E3779B97F4A7C15ULL;
    for (size_t i = 0; i + 8 <= size; i += 8) {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        std::memcpy(bytes.data() + i, &state, 8);
    }
    return bytes;
}

/// Serves one document of pseudo-random bytes, one block sent again and again, so that the server holds no copy.
class DocumentServer
{
public:
    DocumentServer()
    {
        _server.Get("/sites/bench/Shared Documents/big.bin", [](const httplib::Request&, httplib::Response& response) {
            response.set_content_provider(
                documentSize, "application/octet-stream", [](size_t offset, size_t length, httplib::DataSink& sink) {
                    static const std::string pattern = randomBytes(chunkSize);
                    const size_t start = offset % chunkSize;
                    return sink.write(pattern.data() + start, std::min(length, chunkSize - start));
                });
        });
        _port = _server.bind_to_any_port("127.0.0.1");
        _thread = std::thread([this] { _server.listen_after_bind(); });
        while (!_server.is_running())
            std::this_thread::yield();
    }
    ~DocumentServer()
    {
        _server.stop();
        _thread.join();
    }
    Q_DISABLE_COPY_MOVE(DocumentServer)

    QString url() const
    {
        return QStringLiteral("http://127.0.0.1:%1/sites/bench/Shared%20Documents/big.bin").arg(_port);
    }

private:
    httplib::Server _server;
    std::thread _thread;
    int _port = 0;
};

std::vector<Figure> run()
{
    const BenchScope scope;
    const DocumentServer server;
    QTemporaryDir folder(QDir::current().filePath(QStringLiteral("download-bench-XXXXXX")));
    const QString target = folder.filePath(QStringLiteral("big.bin"));
    auto site = std::make_shared<KelvaneSite>(QStringLiteral("Bench"), QStringLiteral("http://127.0.0.1/sites/bench"));

    const double floor = medianMilliseconds(
        3, [&] { QFile::remove(target); },
        [&] {
            QProcess curl;
            curl.start(QStringLiteral("curl"), {QStringLiteral("-sf"), QStringLiteral("-o"), target, server.url()});
            if (!curl.waitForFinished(-1) || curl.exitCode() != 0)
                qFatal("curl could not fetch the document");
        });

    double growth = 0;
    const double measured = medianMilliseconds(
        3, [&] { QFile::remove(target); },
        [&] {
            resetPeakMemory();
            const double before = memoryMegabytes("VmRSS");
            QEventLoop loop;
            bool arrived = false;
            const auto operation = SharePointService::getInstance().downloadUrl(
                server.url(), site,
                [&](const QString&) {
                    arrived = true;
                    loop.quit();
                },
                [&](const RemoteServiceError& error) {
                    qFatal("The download failed: %s", qPrintable(error.toString()));
                },
                {}, target, std::make_shared<DataManagerContext>());
            if (!arrived)
                loop.exec();
            growth = std::max(growth, memoryMegabytes("VmHWM") - before);
        });
    if (QFileInfo(target).size() != documentSize)
        qFatal("The document arrived with %lld bytes", QFileInfo(target).size());

    return {{QStringLiteral("download"), measured, floor, 2.0},
            {QStringLiteral("download-memory"), growth, 32, 1.0, QStringLiteral("MB")}};
}

const Registration registration(QStringLiteral("download"), run);

} // namespace
} // namespace kelvane::bench
