// One side of the answer-memory figure, in a process of its own so that no earlier work leaves memory to reuse:
//   kelvane-bench-answer-memory measured ROWS   the program reads a GetListItems answer from a local server
//   kelvane-bench-answer-memory floor ROWS      pugixml parses the same bytes in place and the same records are made
// Prints the peak growth of the process's memory in megabytes and the number of records.

#include "BenchScope.h"
#include "answers/RowSet.h"
#include "domain/context/DataManagerContext.h"
#include "floor/BareRows.h"
#include "sharepoint/soap/SharePointService.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>

#include <httplib.h>

#include <cstdio>
#include <thread>

namespace kelvane::bench {
namespace {

/// "VmRSS" now or "VmHWM", the most since `resetPeak`, in megabytes.
double megabytes(const QByteArray& figure)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        qFatal("The process's memory cannot be read");
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(figure + ':'))
            return line.mid(figure.size() + 1).trimmed().split(' ').value(0).toDouble() / 1024;
    return 0;
}

void resetPeak()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (!clear.open(QIODevice::WriteOnly) || clear.write("5") != 1)
        qFatal("The peak memory cannot be reset");
}

/// Answers every request to the Lists service with the bytes, sent from where they are, so that the server adds
/// no copy of them.
class AnswerServer
{
public:
    explicit AnswerServer(const QByteArray& answer)
    {
        _server.Post("/sites/bench/_vti_bin/Lists.asmx",
                     [&answer](const httplib::Request&, httplib::Response& response) {
                         response.set_content_provider(
                             size_t(answer.size()), "text/xml; charset=utf-8",
                             [&answer](size_t offset, size_t length, httplib::DataSink& sink) {
                                 return sink.write(answer.constData() + offset, std::min<size_t>(length, 256 * 1024));
                             });
                     });
        _port = _server.bind_to_any_port("127.0.0.1");
        _thread = std::thread([this] { _server.listen_after_bind(); });
        while (!_server.is_running())
            std::this_thread::yield();
    }
    ~AnswerServer()
    {
        _server.stop();
        _thread.join();
    }
    Q_DISABLE_COPY_MOVE(AnswerServer)

    QString siteUrl() const { return QStringLiteral("http://127.0.0.1:%1/sites/bench").arg(_port); }

private:
    httplib::Server _server;
    std::thread _thread;
    int _port = 0;
};

KelvaneListPtr benchList(const KelvaneWebPtr& web)
{
    auto attributes = std::make_shared<Attributes>();
    attributes->insert(QStringLiteral("Name"), QStringLiteral("{GENERATED}"));
    attributes->insert(QStringLiteral("ServerTemplate"), QStringLiteral("100"));
    auto list = std::make_shared<KelvaneList>(attributes, web);
    list->setFields({});
    return list;
}

qsizetype readByTheProgram(const QByteArray& answer, double& growth)
{
    const BenchScope scope;
    const AnswerServer server(answer);
    auto site = std::make_shared<KelvaneSite>(QStringLiteral("Bench"), server.siteUrl());
    const KelvaneListPtr list = benchList(KelvaneWeb::placeholder(site));

    resetPeak();
    const double before = megabytes("VmRSS");
    KelvaneItems items;
    QEventLoop loop;
    SharePointService::getInstance().getItemCollection(
        list,
        [&](KelvaneItems read) {
            items = std::move(read);
            loop.quit();
        },
        [&](const RemoteServiceError& error) { qFatal("The answer was not read: %s", qPrintable(error.toString())); },
        {}, {}, {}, std::make_shared<DataManagerContext>());
    loop.exec();
    growth = megabytes("VmHWM") - before;
    return items.size();
}

qsizetype readByTheFloor(const QByteArray& answer, double& growth)
{
    const BenchScope scope;
    const KelvaneListPtr list = benchList(KelvaneWeb::placeholder(std::make_shared<KelvaneSite>()));

    resetPeak();
    const double before = megabytes("VmRSS");
    // The bytes as they arrive, then parsed where they are.
    QByteArray arrived(answer.constData(), answer.size());
    KelvaneItems items;
    BareRows rows(arrived);
    for (QVariantMap map; rows.next(map);)
        items.append(std::make_shared<KelvaneItem>(std::make_shared<Attributes>(std::move(map)), list));
    growth = megabytes("VmHWM") - before;
    return items.size();
}

} // namespace
} // namespace kelvane::bench

int main(int argc, char* argv[])
{
    const QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() != 3 || (arguments[1] != u"measured" && arguments[1] != u"floor")) {
        std::fprintf(stderr, "usage: kelvane-bench-answer-memory measured|floor ROWS\n");
        return 2;
    }
    const int rowCount = arguments[2].toInt();
    const QByteArray answer = kelvane::bench::rowSetAnswer(rowCount);
    double growth = 0;
    const qsizetype records = arguments[1] == u"measured" ? kelvane::bench::readByTheProgram(answer, growth)
                                                          : kelvane::bench::readByTheFloor(answer, growth);
    if (records != rowCount)
        qFatal("%lld records of %d rows", static_cast<long long>(records), rowCount);
    std::printf("%.1f %lld\n", growth, static_cast<long long>(records));
    return 0;
}
