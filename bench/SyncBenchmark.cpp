// How long a first synchronisation of a generated list takes, beside fetching the same pages with bare requests and
// writing their rows to a bare encrypted table, a commit a page; and how time and memory grow from 5,000 items to
// 50,000. The stand-in server runs as a program of its own, so that its memory is not counted here; it compresses
// its answers with gzip, as IIS does, for the engine and the bare requests alike.

#include "BenchScope.h"
#include "Benchmark.h"
#include "base/async/SyncManagerEvent.h"
#include "data/sync/SyncManager.h"
#include "domain/storage/Backend.h"
#include "sharepoint/requests/ChangesRequest.h"
#include "sharepoint/soap/SharePointService.h"
#include "sharepoint/soap/SoapEnvelope.h"
#include "store/DataAdapter.h"
#include "store/StoreFile.h"
#include "store/sql/SqlConnection.h"
#include "store/sql/SqlTransaction.h"

#include <QAuthenticator>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <malloc.h>

namespace kelvane::bench {
namespace {

const QString login = QStringLiteral("anna");
const QString password = QStringLiteral("Kelvane-Demo-1");
const QString listTitle = QStringLiteral("Generated Items");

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

/// Sets the peak to what the process holds now, after handing the heap's free memory back to the system: what earlier
/// benchmarks of the same run freed is not the synchronisation's.
void resetPeakMemory()
{
    malloc_trim(0);
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (!clear.open(QIODevice::WriteOnly) || clear.write("5") != 1)
        qFatal("The peak memory cannot be reset");
}

/// kelvane-server with a generated list of the given size, stopped when this goes.
class ServerProcess
{
public:
    explicit ServerProcess(int items)
    {
        _process.setProgram(QCoreApplication::applicationDirPath() + QStringLiteral("/kelvane-server"));
        _process.setArguments({QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--generated"),
                               QString::number(items), QStringLiteral("--account"), login + u':' + password});
        _process.start();
        if (!_process.waitForStarted() || !_process.waitForReadyRead(120'000))
            qFatal("kelvane-server did not start");
        const QString line = QString::fromUtf8(_process.readLine()).trimmed();
        const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("(https?://[^/]+)")).match(line);
        if (!match.hasMatch())
            qFatal("kelvane-server said: %s", qPrintable(line));
        origin = match.captured(1);
    }
    ~ServerProcess()
    {
        _process.terminate();
        _process.waitForFinished();
    }
    Q_DISABLE_COPY_MOVE(ServerProcess)

    QString origin;

private:
    QProcess _process;
};

template<typename Value, typename Call>
Value await(Call call)
{
    std::optional<Value> value;
    QEventLoop loop;
    call(
        [&](const Value& answer) {
            value = answer;
            loop.quit();
        },
        [&](const RemoteServiceError& error) { qFatal("The server refused: %s", qPrintable(error.toString())); });
    if (!value)
        loop.exec();
    return *value;
}

/// The list's definition from the server, stored and kept in the background, as the settings screen leaves it.
KelvaneListPtr storedList(const QString& origin)
{
    DataAdapter& store = DataAdapter::getInstance();
    auto site = std::make_shared<KelvaneSite>(QStringLiteral("Bench"), origin + QStringLiteral("/sites/team"));
    site->userName = login;
    site->password = password;
    site->domain = QStringLiteral("TEAM");
    store.insertSite(*site);
    SharePointService& service = SharePointService::getInstance();
    const auto root = await<KelvaneWebPtr>([&](auto done, auto failed) { service.getRootWeb(site, done, failed); });
    store.saveWeb(*root);
    const auto lists =
        await<QList<KelvaneListPtr>>([&](auto done, auto failed) { service.getListCollection(root, done, failed); });
    std::optional<QString> name;
    for (const KelvaneListPtr& list : lists)
        if (list->title == listTitle)
            name = list->name;
    const auto list = await<KelvaneListPtr>([&](auto done, auto failed) { service.getList(root, name, done, failed); });
    store.saveList(*list);
    list->syncData->syncMode = SyncModeEnum::Background;
    list->syncData->syncView = list->defaultView()->name;
    store.saveListSettings(*list);
    return store.getList(root, *list->name);
}

struct Run
{
    double milliseconds = 0;
    double peakMegabytes = 0;
};

/// A first synchronisation of the list by the engine, from the forced start to its end.
Run synchronise(int items)
{
    const ServerProcess server(items);
    const BenchScope scope;
    Backend::init();
    DataAdapter::getInstance().initialize();
    const KelvaneListPtr list = storedList(server.origin);

    SyncManager& engine = SyncManager::getInstance();
    QEventLoop loop;
    QObject listener;
    bool failed = false;
    engine.addEventListener<SyncManagerEvent>(SyncManager::SYNC_END, &listener,
                                              [&](const SyncManagerEvent&) { loop.quit(); });
    engine.addEventListener<SyncManagerEvent>(SyncManager::SYNC_ERROR, &listener, [&](const SyncManagerEvent&) {
        failed = true;
        loop.quit();
    });

    resetPeakMemory();
    QElapsedTimer clock;
    clock.start();
    engine.forceSyncList(list);
    loop.exec();
    Run run{double(clock.nsecsElapsed()) / 1e6, memoryMegabytes("VmHWM")};
    if (failed)
        qFatal("The synchronisation failed");

    // Counted by a bare query: paging through the rows would take longer than storing them.
    StoreFile file;
    file.open(std::nullopt);
    SqlStatement count =
        file.connection().prepare(QStringLiteral("SELECT count(*) FROM Items WHERE listRowId = :list"));
    count.bind(":list", list->rowId);
    const int stored = count.next() ? int(count.integer(0)) : 0;
    if (stored != items)
        qFatal("%d items were stored of %d", stored, items);
    return run;
}

/// The same pages fetched with bare requests, their rows written to a bare encrypted table, a commit a page.
double floorOf(int items)
{
    const ServerProcess server(items);
    const BenchScope scope;
    Backend::init();
    DataAdapter::getInstance().initialize();
    const KelvaneListPtr list = storedList(server.origin);
    const KelvaneViewPtr view = list->defaultView();

    QByteArray key(16, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(key.data()), 4);
    auto table = SqlConnection::open(scope.path(QStringLiteral("floor.sqlite3")), key, SqlConnection::Mode::Create);
    table->execute(QStringLiteral("CREATE TABLE Rows (serial INTEGER PRIMARY KEY, row BLOB)"));

    QNetworkAccessManager network;
    QObject::connect(&network, &QNetworkAccessManager::authenticationRequired, &network,
                     [](QNetworkReply*, QAuthenticator* authenticator) {
                         authenticator->setUser(QStringLiteral("TEAM\\") + login);
                         authenticator->setPassword(password);
                     });
    const QUrl url(server.origin + QStringLiteral("/sites/team/_vti_bin/Lists.asmx"));
    const QRegularExpression position(QStringLiteral("ListItemCollectionPositionNext=\"([^\"]*)\""));

    QElapsedTimer clock;
    clock.start();
    std::optional<QString> page;
    int rows = 0;
    do {
        const SoapCall call{.service = QStringLiteral("Lists"),
                            .operation = QStringLiteral("GetListItemChangesSinceToken"),
                            .parameters = changesParameters(*list, view.get(), std::nullopt, page)};
        QNetworkRequest request(url);
        request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("text/xml; charset=utf-8"));
        request.setRawHeader("SOAPAction", soapAction(call));
        QNetworkReply* reply = network.post(request, soapEnvelope(call));
        QEventLoop loop;
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        loop.exec();
        if (reply->error() != QNetworkReply::NoError)
            qFatal("A bare request failed: %s", qPrintable(reply->errorString()));
        const QByteArray answer = reply->readAll();
        reply->deleteLater();

        SqlTransaction transaction(*table);
        SqlStatement insert = table->prepare(QStringLiteral("INSERT INTO Rows (row) VALUES (:row)"));
        for (qsizetype start = answer.indexOf("<z:row "); start >= 0;) {
            const qsizetype end = answer.indexOf("/>", start);
            insert.reset();
            insert.bindBlob(":row", answer.mid(start, end - start)).run();
            ++rows;
            start = answer.indexOf("<z:row ", end);
        }
        transaction.commit();

        const QRegularExpressionMatch next = position.match(QString::fromUtf8(answer));
        page = next.hasMatch() ? std::optional(next.captured(1).replace(QStringLiteral("&amp;"), QStringLiteral("&")))
                               : std::nullopt;
    } while (page && !page->isEmpty());
    const double milliseconds = double(clock.nsecsElapsed()) / 1e6;
    if (rows != items)
        qFatal("The bare requests brought %d rows of %d", rows, items);
    return milliseconds;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

std::vector<Figure> runSync()
{
    std::vector<double> measured;
    std::vector<double> floor;
    for (int i = 0; i < 3; ++i) {
        floor.push_back(floorOf(5000));
        measured.push_back(synchronise(5000).milliseconds);
    }
    return {{QStringLiteral("sync"), median(measured), median(floor), 1.5}};
}

std::vector<Figure> runGrowth()
{
    const double small = synchronise(5000).milliseconds;
    const Run large = synchronise(50000);
    return {{QStringLiteral("sync-growth"), large.milliseconds, small, 10.5},
            {QStringLiteral("sync-growth-memory"), large.peakMegabytes, 200, 1.0, QStringLiteral("MB")}};
}

const Registration sync(QStringLiteral("sync"), runSync);
const Registration growth(QStringLiteral("sync-growth"), runGrowth);

} // namespace
} // namespace kelvane::bench
