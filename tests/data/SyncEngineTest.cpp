#include "base/async/SyncManagerEvent.h"
#include "data/DataManager.h"
#include "data/DelayedOperations.h"
#include "data/sync/SyncEventData.h"
#include "data/sync/SyncManager.h"
#include "demo/DemoSite.h"
#include "domain/settings/GlobalSettingsManager.h"
#include "domain/storage/Backend.h"
#include "server/StandinServer.h"
#include "sharepoint/http/HttpSessions.h"
#include "sharepoint/soap/SharePointService.h"
#include "store/DataAdapter.h"
#include "store/StoreFiles.h"
#include "store/key/EncryptionKeyManager.h"
#include "store/sql/SqlConnection.h"
#include "support/TestScope.h"
#include "support/Waiting.h"

#include <QDir>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <gtest/gtest.h>

namespace kelvane {
namespace {

using namespace std::chrono_literals;
using standin::StandinServer;

constexpr int GENERATED = 120;

/// A stand-in server with the demo site, a store on disk with that site and its root web, and a record of what the
/// engine dispatches.
class SyncEngineTest : public testing::Test
{
protected:
    void SetUp() override
    {
        Backend::init();
        standin::ServerOptions options;
        options.accounts = {{.login = QStringLiteral("anna"), .password = QStringLiteral("Kelvane-Demo-1")}};
        server = std::make_unique<StandinServer>(options);
        standin::demo::buildDemoSite(server->model(), {.generatedItems = GENERATED});
        ASSERT_TRUE(server->start());

        store().initialize();
        site = std::make_shared<KelvaneSite>(QStringLiteral("Team"), server->origin() + QStringLiteral("/sites/team"));
        site->userName = QStringLiteral("anna");
        site->password = QStringLiteral("Kelvane-Demo-1");
        site->domain = QStringLiteral("TEAM");
        store().insertSite(*site);

        bool done = false;
        SharePointService::getInstance().getRootWeb(
            site, [&](const KelvaneWebPtr& web) { root = web, done = true; },
            [&](const RemoteServiceError& error) { ADD_FAILURE() << error.toString().toStdString(), done = true; });
        ASSERT_TRUE(waitUntil([&] { return done; }));
        ASSERT_TRUE(root);
        store().saveWeb(*root);

        for (const QString& type :
             {SyncManager::SYNC_START, SyncManager::SYNC_STOP, SyncManager::SYNC_END, SyncManager::SYNC_ERROR,
              SyncManager::SYNC_LIST_END, SyncManager::SYNC_LIST_ERROR, SyncManager::PENDING_UPDATES_LIST_END,
              SyncManager::SYNC_DOCUMENT_END, SyncManager::SYNC_DOCUMENT_ERROR})
            engine().addEventListener<SyncManagerEvent>(type, &listener,
                                                        [this](const SyncManagerEvent& e) { events << e.type(); });
    }

    void TearDown() override
    {
        drainEvents();
        // Ending the run closes the program's connections, which the server would otherwise wait for as it stops.
        scope.restart();
        server.reset();
    }

    /// The network manager that the program's requests to the site go through, signed in as the site's user: its
    /// replies still on their way are its children.
    QNetworkAccessManager& siteNetwork() const
    {
        const QString account = site->domain.value_or(QString()) + u'\n' + site->userName.value_or(QString()) + u'\n'
            + site->password.value_or(QString());
        return HttpSessions::instance().manager(HttpSessions::hostKey(server->origin()), account);
    }

    static DataAdapter& store() { return DataAdapter::getInstance(); }
    static SyncManager& engine() { return SyncManager::getInstance(); }

    /// The list's definition from the server, stored and set to background synchronisation.
    KelvaneListPtr keepOffline(const QString& title, int rowLimit = 50, bool downloadAttachments = false)
    {
        std::optional<QString> name;
        bool done = false;
        SharePointService::getInstance().getListCollection(
            root,
            [&](const QList<KelvaneListPtr>& lists) {
                for (const KelvaneListPtr& list : lists)
                    if (list->title == title)
                        name = list->name;
                done = true;
            },
            [&](const RemoteServiceError&) { done = true; });
        EXPECT_TRUE(waitUntil([&] { return done; }));
        EXPECT_TRUE(name) << title.toStdString();

        KelvaneListPtr fetched;
        done = false;
        SharePointService::getInstance().getList(
            root, name, [&](const KelvaneListPtr& list) { fetched = list, done = true; },
            [&](const RemoteServiceError&) { done = true; });
        EXPECT_TRUE(waitUntil([&] { return done; }));
        if (!fetched)
            return nullptr;

        store().saveList(*fetched);
        SyncListData& sync = *fetched->syncData;
        sync.syncMode = SyncModeEnum::Background;
        sync.syncView = fetched->defaultView()->name;
        sync.rowLimit = rowLimit;
        sync.downloadAttachments = downloadAttachments;
        store().saveListSettings(*fetched);
        return stored(fetched);
    }

    KelvaneListPtr stored(const KelvaneListPtr& list) { return store().getList(root, *list->name); }

    /// Every stored item of the list's root folder, or of the folder, page by page.
    KelvaneItems storedItems(const KelvaneListPtr& list, const KelvaneItemPtr& folder = {})
    {
        KelvaneItems all;
        DataManagerContext context;
        do {
            const std::optional<KelvaneItems> page = store().getItemCollection(list, {}, folder, {}, context);
            if (!page)
                break;
            all += *page;
        } while (context.currentPage() >= 0);
        return all;
    }

    /// Every stored item of the list, in all its folders.
    KelvaneItems storedTree(const KelvaneListPtr& list, const KelvaneItemPtr& folder = {})
    {
        KelvaneItems all;
        for (const KelvaneItemPtr& item : storedItems(list, folder)) {
            all.append(item);
            if (item->isFolder)
                all += storedTree(list, item);
        }
        return all;
    }

    /// Lets time pass a millisecond at a time until the engine has dispatched the event.
    bool runUntil(const QString& type)
    {
        const qsizetype seen = events.count(type);
        return waitUntil([&] {
            scope.clock().advance(1ms);
            return events.count(type) > seen;
        });
    }

    /// A run started by the timer, as the engine runs in the background.
    bool runInTheBackground(const QString& until = SyncManager::SYNC_END)
    {
        engine().scheduleSync();
        scope.clock().advance(30s);
        return runUntil(until);
    }

    /// A second connection to the store's file, as a failing disk would be seen from the first.
    static std::unique_ptr<SqlConnection> secondConnection()
    {
        const auto key = EncryptionKeyManager::instance().getEncryptionKey(std::nullopt);
        return SqlConnection::open(StoreFiles::databasePath(), *key, SqlConnection::Mode::Existing);
    }

    /// The queued change of the item, as the editor queues it offline.
    static void queueOffline(const KelvaneItemPtr& item, UpdateCommandEnum command, const Attributes& values = {})
    {
        auto offline = std::make_shared<DataManagerContext>();
        offline->setForceOfflineEdit(true);
        bool queued = false;
        const auto failed = [](const DataManagerError& error) { ADD_FAILURE() << error.toString().toStdString(); };
        DataManager manager;
        if (command == UpdateCommandEnum::DELETE)
            manager.deleteItem(
                item, [&] { queued = true; }, failed, offline);
        else
            manager.updateItem(
                item, values, nullptr, [&] { queued = true; }, failed, offline);
        EXPECT_TRUE(queued);
    }

    static DataManagerContextPtr offlineContext()
    {
        auto context = std::make_shared<DataManagerContext>();
        context->setSynchronizing(true);
        return context;
    }

    static KelvaneItemPtr withId(const KelvaneItems& items, const QString& id)
    {
        for (const KelvaneItemPtr& item : items)
            if (item->ID == id)
                return item;
        return nullptr;
    }

    /// The change pages the server answered; a new connection's sign-in adds refused requests of its own.
    qsizetype changeRequests() const
    {
        return std::ranges::count_if(server->record().operations(QStringLiteral("GetListItemChangesSinceToken")),
                                     [](const standin::RecordedRequest& request) { return request.status != 401; });
    }

    template<typename Function>
    void onServer(Function&& change)
    {
        server->withModel([&](standin::SiteModel& model) {
            standin::ListModel* list = model.web(standin::demo::teamSitePath)->list(QStringLiteral("Generated Items"));
            change(model, *list);
        });
    }

    TestScope scope;
    std::unique_ptr<StandinServer> server;
    KelvaneSitePtr site;
    KelvaneWebPtr root;
    QObject listener;
    QStringList events;
};

TEST_F(SyncEngineTest, WithNoListInTheBackgroundARunEndsAtOnceAndLooksAgainLater)
{
    engine().scheduleSync();
    scope.clock().advance(29s);
    EXPECT_TRUE(events.isEmpty());

    scope.clock().advance(1s);
    EXPECT_EQ(events, QStringList({SyncManager::SYNC_START, SyncManager::SYNC_END}));
    EXPECT_TRUE(engine().isScheduled());
}

TEST_F(SyncEngineTest, AnIdleTimeOfNoSecondsWaitsTheDefaultAndAnEndlessOneWaitsAsLongAsItCan)
{
    GlobalSettingsManager& settings = GlobalSettingsManager::getInstance();
    // A run that follows the last one at once would keep the clock from ever getting further: an hour breaks that.
    int starts = 0;
    engine().addEventListener<SyncManagerEvent>(SyncManager::SYNC_START, &listener, [&](const SyncManagerEvent&) {
        if (++starts % 10 == 0)
            settings.saveGlobalSettings({.maxTimeOut = 60, .syncIdleTime = 3600});
    });
    for (const char* idle : {"0", "-5", "0.4"}) {
        SCOPED_TRACE(idle);
        QFile file(settings.filePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(R"(<GlobalSettings><setting name="syncIdleTime" value=")") + idle
                   + "\"/></GlobalSettings>");
        file.close();
        settings.openSettings();
        events.clear();

        engine().scheduleSync();
        scope.clock().advance(1ms);
        scope.clock().advance(29s);
        EXPECT_TRUE(events.isEmpty()) << "the engine does not run back to back";
        scope.clock().advance(1s);
        EXPECT_EQ(events, QStringList({SyncManager::SYNC_START, SyncManager::SYNC_END}));
    }

    // More seconds than a timer counts in milliseconds.
    KelvaneGlobalSettings endless = settings.getGlobalSettings();
    endless.syncIdleTime = 99999999;
    settings.saveGlobalSettings(endless);
    events.clear();
    engine().scheduleSync();
    scope.clock().advance(std::chrono::hours(24));
    EXPECT_TRUE(events.isEmpty());
    EXPECT_TRUE(engine().isScheduled());
}

TEST_F(SyncEngineTest, FirstRunReadsEveryPageAndTheNextAppliesChangesAndDeletesByToken)
{
    const KelvaneListPtr list = keepOffline(QStringLiteral("Generated Items"), 50);
    ASSERT_TRUE(list);

    engine().scheduleSync();
    scope.clock().advance(30s);
    ASSERT_TRUE(runUntil(SyncManager::SYNC_END));
    EXPECT_EQ(events.count(SyncManager::SYNC_LIST_END), 3);
    EXPECT_FALSE(events.contains(SyncManager::SYNC_ERROR));

    KelvaneListPtr after = stored(list);
    EXPECT_EQ(storedItems(after).size(), GENERATED);
    EXPECT_EQ(after->syncData->syncState, SyncListStateEnum::FullSync);
    EXPECT_EQ(after->syncData->lastPage, QString());
    ASSERT_TRUE(after->syncData->currentChangeToken);
    EXPECT_FALSE(after->syncData->currentChangeToken->isEmpty());
    EXPECT_TRUE(after->syncData->syncDate);

    onServer([](standin::SiteModel& model, standin::ListModel& served) {
        standin::ItemRecord* changed = served.item(5);
        changed->values[QStringLiteral("Title")] = QStringLiteral("Changed on the server");
        ++changed->version;
        model.changes.add(
            {.listId = served.id, .kind = standin::ChangeKind::Update, .itemId = 5, .uniqueId = changed->uniqueId});
        const QString gone = served.item(7)->uniqueId;
        served.items.erase(7);
        model.changes.add({.listId = served.id, .kind = standin::ChangeKind::Delete, .itemId = 7, .uniqueId = gone});
    });

    scope.clock().advance(30s);
    ASSERT_TRUE(runUntil(SyncManager::SYNC_END));
    const KelvaneItems items = storedItems(stored(list));
    EXPECT_EQ(items.size(), GENERATED - 1);
    bool sawChange = false;
    for (const KelvaneItemPtr& item : items) {
        EXPECT_NE(item->ID, QStringLiteral("7"));
        if (item->ID == QStringLiteral("5"))
            sawChange = item->title == QStringLiteral("Changed on the server");
    }
    EXPECT_TRUE(sawChange);
}

TEST_F(SyncEngineTest, ChangesHeldBackByTheServerAreFetchedInTheSameRun)
{
    const KelvaneListPtr list = keepOffline(QStringLiteral("Generated Items"), 200);
    ASSERT_TRUE(list);
    engine().forceSyncList(list);
    ASSERT_TRUE(runUntil(SyncManager::SYNC_END));

    // More changes than one answer to a token carries.
    onServer([](standin::SiteModel& model, standin::ListModel& served) {
        for (int id = 1; id <= 60; ++id) {
            standin::ItemRecord* changed = served.item(id);
            changed->values[QStringLiteral("Title")] = QStringLiteral("Batch %1").arg(id);
            ++changed->version;
            model.changes.add({.listId = served.id,
                               .kind = standin::ChangeKind::Update,
                               .itemId = id,
                               .uniqueId = changed->uniqueId});
        }
    });
    scope.clock().advance(30s);
    ASSERT_TRUE(runUntil(SyncManager::SYNC_END));

    int updated = 0;
    for (const KelvaneItemPtr& item : storedItems(stored(list)))
        updated += item->title && item->title->startsWith(QStringLiteral("Batch ")) ? 1 : 0;
    EXPECT_EQ(updated, 60);
    EXPECT_EQ(stored(list)->syncData->syncState, SyncListStateEnum::FullSync);
}

TEST_F(SyncEngineTest, AFailedRunEndsWithAnErrorAndIsArmedAgain)
{
    const KelvaneListPtr list = keepOffline(QStringLiteral("Generated Items"));
    ASSERT_TRUE(list);
    server->faults().add({.operation = QStringLiteral("GetListItemChangesSinceToken"), .status = 500});

    engine().scheduleSync();
    scope.clock().advance(30s);
    ASSERT_TRUE(runUntil(SyncManager::SYNC_ERROR));
    EXPECT_EQ(events, QStringList({SyncManager::SYNC_START, SyncManager::SYNC_LIST_ERROR, SyncManager::SYNC_ERROR}));
    EXPECT_FALSE(engine().isRunning());
    EXPECT_TRUE(engine().isScheduled());
    EXPECT_EQ(stored(list)->syncData->lastPage, std::nullopt);

    // The fault was for one request: the next run gets through.
    scope.clock().advance(30s);
    ASSERT_TRUE(runUntil(SyncManager::SYNC_END));
    EXPECT_EQ(storedItems(stored(list)).size(), GENERATED);
}

TEST_F(SyncEngineTest, APausedRunIsArmedAgainAndResumesWithTheHeldJob)
{
    const KelvaneListPtr list = keepOffline(QStringLiteral("Generated Items"), 50);
    ASSERT_TRUE(list);

    engine().forceSyncList(list);
    ASSERT_TRUE(engine().isRunning());
    // The user asks the server for something while the first page is on its way.
    engine().stop();
    EXPECT_EQ(events.last(), SyncManager::SYNC_STOP);
    EXPECT_TRUE(engine().isPaused());
    EXPECT_TRUE(engine().isScheduled());

    // The reply arrives while paused and is held, not applied.
    QNetworkAccessManager& network = siteNetwork();
    ASSERT_TRUE(waitUntil([&] {
        return server->record().operations(QStringLiteral("GetListItemChangesSinceToken")).size() == 1
            && network.findChildren<QNetworkReply*>().isEmpty();
    }));
    EXPECT_TRUE(storedItems(stored(list)).isEmpty());

    scope.clock().advance(30s);
    ASSERT_TRUE(runUntil(SyncManager::SYNC_END));
    EXPECT_EQ(storedItems(stored(list)).size(), GENERATED);
    EXPECT_EQ(stored(list)->syncData->syncState, SyncListStateEnum::FullSync);
}

// A forced run asks for a list's next page while it stores the one before, so that the server prepares it meanwhile:
// still each page once, and none beyond what the run reads.
TEST_F(SyncEngineTest, AForcedRunAsksForEachPageItReadsOnce)
{
    const KelvaneListPtr list = keepOffline(QStringLiteral("Generated Items"), 50);
    ASSERT_TRUE(list);
    engine().forceSyncList(list, true);
    ASSERT_TRUE(runUntil(SyncManager::SYNC_END));
    EXPECT_EQ(storedItems(stored(list)).size(), 100) << "the first items: two pages";
    EXPECT_EQ(changeRequests(), 2);

    engine().forceSyncList(stored(list));
    ASSERT_TRUE(runUntil(SyncManager::SYNC_END));
    EXPECT_EQ(storedItems(stored(list)).size(), GENERATED);
    EXPECT_EQ(stored(list)->syncData->syncState, SyncListStateEnum::FullSync);
    EXPECT_EQ(changeRequests(), 2 + 1) << "the last page of 20";
}

// An edit made while a forced run reads a list pauses the run, whichever page its job is waiting for, taken from those
// asked for ahead or not; the run that follows sends the edit before it reads on, and ends.
TEST_F(SyncEngineTest, AnEditDuringAForcedRunPausesItAndTheNextRunSendsItAndReadsOn)
{
    const KelvaneListPtr list = keepOffline(QStringLiteral("Generated Items"), 50);
    ASSERT_TRUE(list);
    engine().forceSyncList(list);
    ASSERT_TRUE(runUntil(SyncManager::SYNC_LIST_END));
    const KelvaneItemPtr item = withId(storedItems(stored(list)), QStringLiteral("3"));
    ASSERT_TRUE(item);
    const QString edited = QStringLiteral("Edited meanwhile");
    queueOffline(item, UpdateCommandEnum::UPDATE, {{QStringLiteral("ows_Title"), edited}});
    EXPECT_EQ(events.last(), SyncManager::SYNC_STOP);

    scope.clock().advance(30s);
    ASSERT_TRUE(runUntil(SyncManager::SYNC_END));
    EXPECT_FALSE(events.contains(SyncManager::SYNC_ERROR));
    EXPECT_TRUE(store().getPendingUpdatesForList(stored(list)).isEmpty());
    EXPECT_EQ(storedItems(stored(list)).size(), GENERATED);
    EXPECT_EQ(stored(list)->syncData->syncState, SyncListStateEnum::FullSync);
    onServer([&](standin::SiteModel&, standin::ListModel& served) {
        EXPECT_EQ(served.item(3)->values.value(QStringLiteral("Title")), edited);
    });
    const std::vector<standin::RecordedRequest> requests = server->record().all();
    EXPECT_EQ(requests.back().operation, QStringLiteral("GetListItemChangesSinceToken")) << "read on after the send";
}

// A job paused while its page is on the way, and started again with an edit to send, asks for the page again after
// the send: the page asked for before does not show the edit, and its reply, arriving while the edit is still on its
// way, neither ends the job nor the run.
TEST_F(SyncEngineTest, AJobStartedAgainWithAnEditToSendAsksForItsPageAgainAfterTheSend)
{
    const KelvaneListPtr list = keepOffline(QStringLiteral("Generated Items"), 50);
    ASSERT_TRUE(list);
    engine().forceSyncList(list);
    ASSERT_TRUE(runUntil(SyncManager::SYNC_END));
    ASSERT_EQ(storedItems(stored(list)).size(), GENERATED);
    QNetworkAccessManager& network = siteNetwork();

    // The next run's page is held at the server while the user edits an item.
    server->faults().add(
        {.kind = standin::FaultKind::Hold, .operation = QStringLiteral("GetListItemChangesSinceToken")});
    engine().forceSyncList(stored(list));
    ASSERT_TRUE(waitUntil([&] { return server->faults().hanging() == 1; }));
    const KelvaneItemPtr item = withId(storedItems(stored(list)), QStringLiteral("3"));
    ASSERT_TRUE(item);
    const QString edited = QStringLiteral("Edited while the page was on its way");
    queueOffline(item, UpdateCommandEnum::UPDATE, {{QStringLiteral("ows_Title"), edited}});
    EXPECT_EQ(events.last(), SyncManager::SYNC_STOP);
    server->record().clear();

    // Started again, the job sends the edit, which the server holds in turn; the page's reply comes meanwhile. The
    // send reads the item before it writes, so the write cannot have reached the server before the first release.
    server->faults().add({.kind = standin::FaultKind::Hold, .operation = QStringLiteral("UpdateListItems")});
    scope.clock().advance(30s);
    server->faults().releaseHangs();
    ASSERT_TRUE(waitUntil([&] {
        return server->faults().hanging() == 1 && network.findChildren<QNetworkReply*>().size() == 1;
    })) << "the page's reply has come and the write is held";
    drainEvents();
    EXPECT_EQ(events.last(), SyncManager::SYNC_START) << "nothing ended while the edit was on its way";

    server->faults().releaseHangs();
    ASSERT_TRUE(runUntil(SyncManager::SYNC_END));
    EXPECT_TRUE(store().getPendingUpdatesForList(stored(list)).isEmpty());
    QStringList sequence;
    for (const standin::RecordedRequest& request : server->record().all())
        if (request.status != 401
            && (request.operation == u"UpdateListItems" || request.operation == u"GetListItemChangesSinceToken"))
            sequence << request.operation;
    const qsizetype sent = sequence.indexOf(QStringLiteral("UpdateListItems"));
    ASSERT_GE(sent, 0);
    EXPECT_TRUE(sequence.mid(sent + 1).contains(QStringLiteral("GetListItemChangesSinceToken")))
        << "the page is asked for again after the send: " << sequence.join(u", ").toStdString();
    EXPECT_EQ(withId(storedItems(stored(list)), QStringLiteral("3"))->title, edited);
}

// A job paused while it sends an edit, and started again before the server has answered, waits for that send as it
// would have without the pause: nothing else goes to the server meanwhile, the run does not end before the send, and
// the page it reads shows the edit.
TEST_F(SyncEngineTest, AJobStartedAgainDuringASendWaitsForItBeforeItReadsItsPage)
{
    const KelvaneListPtr list = keepOffline(QStringLiteral("Generated Items"), 200);
    ASSERT_TRUE(list);
    engine().forceSyncList(list);
    ASSERT_TRUE(runUntil(SyncManager::SYNC_END));
    QNetworkAccessManager& network = siteNetwork();
    const QString edited = QStringLiteral("Edited offline");
    queueOffline(withId(storedItems(stored(list)), QStringLiteral("3")), UpdateCommandEnum::UPDATE,
                 {{QStringLiteral("ows_Title"), edited}});
    server->faults().add({.kind = standin::FaultKind::Hold, .operation = QStringLiteral("UpdateListItems")});
    engine().forceSyncList(stored(list));
    ASSERT_TRUE(waitUntil([&] { return server->faults().hanging() == 1; }));

    // The user asks the server for something; the next run resumes the job.
    engine().stop();
    const qsizetype ends = events.count(SyncManager::SYNC_END);
    scope.clock().advance(30s);
    EXPECT_EQ(network.findChildren<QNetworkReply*>().size(), 1) << "only the edit is on its way";

    server->faults().releaseHangs();
    ASSERT_TRUE(waitUntil([&] {
        scope.clock().advance(1ms);
        return events.count(SyncManager::SYNC_END) > ends && store().getPendingUpdatesForList(stored(list)).isEmpty();
    }));
    EXPECT_EQ(withId(storedItems(stored(list)), QStringLiteral("3"))->title, edited);
}

// A queued edit that the server refused once is sent again by the next page's job, which then reads its page after
// that send rather than take the one asked for ahead of it: the queue goes before the page that a job applies.
TEST_F(SyncEngineTest, AnEditSentAgainMidRunIsFollowedByAPageReadAfterIt)
{
    const KelvaneListPtr list = keepOffline(QStringLiteral("Generated Items"), 20);
    ASSERT_TRUE(list);
    engine().forceSyncList(list, true);
    ASSERT_TRUE(runUntil(SyncManager::SYNC_END));
    const KelvaneItemPtr item = withId(storedItems(stored(list)), QStringLiteral("3"));
    ASSERT_TRUE(item);
    const QString edited = QStringLiteral("Edited offline");
    queueOffline(item, UpdateCommandEnum::UPDATE, {{QStringLiteral("ows_Title"), edited}});
    server->faults().add({.operation = QStringLiteral("UpdateListItems"), .status = 500});
    server->record().clear();

    // The 80 items left, in four pages.
    engine().forceSyncList(stored(list));
    ASSERT_TRUE(runUntil(SyncManager::SYNC_END));
    EXPECT_TRUE(store().getPendingUpdatesForList(stored(list)).isEmpty());
    EXPECT_EQ(storedItems(stored(list)).size(), GENERATED);
    onServer([&](standin::SiteModel&, standin::ListModel& served) {
        EXPECT_EQ(served.item(3)->values.value(QStringLiteral("Title")), edited);
    });
    QStringList sequence;
    for (const standin::RecordedRequest& request : server->record().all())
        if (request.status != 401
            && (request.operation == u"UpdateListItems" || request.operation == u"GetListItemChangesSinceToken"))
            sequence << (request.operation == u"UpdateListItems" ? QStringLiteral("send %1").arg(request.status)
                                                                 : QStringLiteral("page"));
    EXPECT_EQ(sequence.join(u", "), QStringLiteral("send 500, page, page, send 200, page, page, page"))
        << "the fourth page asked for ahead of the second send, and again after it";
}

// A page asked for ahead that fails fails the run as its own request would; the next run goes on from the page
// stored last.
TEST_F(SyncEngineTest, AFailedPageAskedForAheadFailsTheRunAndTheNextGoesOn)
{
    const KelvaneListPtr list = keepOffline(QStringLiteral("Generated Items"), 50);
    ASSERT_TRUE(list);
    server->faults().add({.operation = QStringLiteral("GetListItemChangesSinceToken"), .status = 500, .skip = 1});
    engine().forceSyncList(list);
    ASSERT_TRUE(runUntil(SyncManager::SYNC_ERROR));
    EXPECT_TRUE(events.contains(SyncManager::SYNC_LIST_ERROR));
    EXPECT_EQ(storedItems(stored(list)).size(), 50);
    EXPECT_EQ(changeRequests(), 2);

    engine().forceSyncList(stored(list));
    ASSERT_TRUE(runUntil(SyncManager::SYNC_END));
    EXPECT_EQ(storedItems(stored(list)).size(), GENERATED);
    EXPECT_EQ(changeRequests(), 2 + 2) << "the second page again and the third";
}

TEST_F(SyncEngineTest, AJobWritesOnlyTheStateAndKeepsWhatTheUserChangedMeanwhile)
{
    const KelvaneListPtr list = keepOffline(QStringLiteral("Generated Items"), 50);
    ASSERT_TRUE(list);

    engine().forceSyncList(list, true);
    // The user saves new settings of the list while the job runs.
    const KelvaneListPtr edited = stored(list);
    edited->syncData->rowLimit = 20;
    edited->syncData->maxAttachmentSize = 12;
    edited->syncData->isFavorite = true;
    store().saveListSettings(*edited);

    ASSERT_TRUE(runUntil(SyncManager::SYNC_END));
    const KelvaneListPtr afterRun = stored(list);
    ASSERT_TRUE(afterRun);
    const SyncListData& after = *afterRun->syncData;
    EXPECT_EQ(after.rowLimit, 20);
    EXPECT_EQ(after.maxAttachmentSize, 12);
    EXPECT_TRUE(after.isFavorite);
    EXPECT_EQ(after.syncMode, SyncModeEnum::Background);
    // Two pages of a first-items run, the second of the user's new size: the state is the job's.
    EXPECT_EQ(storedItems(afterRun).size(), 50 + 20);
    EXPECT_EQ(after.syncState, SyncListStateEnum::PartialSync);
    ASSERT_TRUE(after.lastPage);
    EXPECT_FALSE(after.lastPage->isEmpty());
}

TEST_F(SyncEngineTest, QueuedOfflineEditsAreSentBeforeTheChangesAreRead)
{
    const KelvaneListPtr list = keepOffline(QStringLiteral("Generated Items"), 200);
    ASSERT_TRUE(list);
    engine().forceSyncList(list);
    ASSERT_TRUE(runUntil(SyncManager::SYNC_END));

    KelvaneItemPtr item;
    for (const KelvaneItemPtr& candidate : storedItems(stored(list)))
        if (candidate->ID == QStringLiteral("3"))
            item = candidate;
    ASSERT_TRUE(item);
    DelayedOperations::instance().clearTimersForTarget(&engine());
    ASSERT_FALSE(engine().isScheduled());
    // Queued as the editor queues it offline, with the version it was edited from.
    auto offline = std::make_shared<DataManagerContext>();
    offline->setForceOfflineEdit(true);
    bool queued = false;
    DataManager().updateItem(
        item, {{QStringLiteral("ows_Title"), QStringLiteral("Edited offline")}}, nullptr, [&] { queued = true; },
        [](const DataManagerError& error) { ADD_FAILURE() << error.toString().toStdString(); }, offline);
    ASSERT_TRUE(queued);
    ASSERT_EQ(store().getPendingUpdatesForList(list).size(), 1);
    EXPECT_TRUE(engine().isScheduled()) << "a queued change arms the next run";

    engine().forceSyncList(stored(list));
    ASSERT_TRUE(runUntil(SyncManager::SYNC_END));
    EXPECT_TRUE(events.contains(SyncManager::PENDING_UPDATES_LIST_END));
    EXPECT_TRUE(store().getPendingUpdatesForList(list).isEmpty());
    QString served;
    onServer([&](standin::SiteModel&, standin::ListModel& list) {
        served = list.item(3)->values.value(QStringLiteral("Title"));
    });
    EXPECT_EQ(served, QStringLiteral("Edited offline"));
}

// One document that cannot be had this time leaves the others to be fetched, and waits for the next run.
TEST_F(SyncEngineTest, ADocumentThatFailsToDownloadLeavesTheOthersToTheRun)
{
    const KelvaneListPtr list = keepOffline(QStringLiteral("Shared Documents"), 50, true);
    ASSERT_TRUE(list);
    server->faults().add(
        {.kind = standin::FaultKind::Status, .method = u"GET"_qs, .pathContains = u"Weekly Agenda"_qs, .times = -1});

    ASSERT_TRUE(runInTheBackground()) << events.join(u' ').toStdString();
    EXPECT_FALSE(events.contains(SyncManager::SYNC_ERROR));
    EXPECT_EQ(events.count(SyncManager::SYNC_DOCUMENT_ERROR), 1);
    EXPECT_EQ(events.count(SyncManager::SYNC_DOCUMENT_END), 10) << "every other document";

    const KelvaneListPtr after = stored(list);
    const KelvaneItems pending = store().getItemsWithPendingDownload(after, true);
    ASSERT_EQ(pending.size(), 1);
    EXPECT_EQ(pending.first()->documentName(), u"weekly agenda.html"_qs);
    EXPECT_EQ(pending.first()->pendingDownloads, 1) << "the next run tries it again";
}

// A document named with "#" goes up beside the one that its name begins with, the one of 128 Cyrillic letters is
// replaced; both open, are kept offline and come from the cache, and no other document changes by a byte.
TEST_F(SyncEngineTest, DocumentsNamedWithAHashAndInLongCyrillicGoUpAndComeBackWhole)
{
    const KelvaneListPtr list = keepOffline(QStringLiteral("Shared Documents"), 50, true);
    ASSERT_TRUE(list);
    const auto onServer = [&] {
        return server->withModel([](standin::SiteModel& model) {
            std::map<QString, QByteArray> documents;
            for (const auto& [id, item] :
                 model.web(standin::demo::teamSitePath)->list(QStringLiteral("Shared Documents"))->items)
                if (!item.folder)
                    documents[item.dirPath + u'/' + item.leafName] = item.content;
            return documents;
        });
    };
    const auto localFile = [&](const QString& name, const QByteArray& content) {
        QDir().mkpath(scope.path(QStringLiteral("files")));
        QFile file(scope.path(QStringLiteral("files/")) + name);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return file.fileName();
    };
    const auto named = [&](const QString& name) {
        for (const KelvaneItemPtr& item : storedTree(stored(list)))
            if (item->getItemPath2().value_or(QString()).endsWith(u'/' + name)) {
                item->setList(stored(list));
                return item;
            }
        return KelvaneItemPtr();
    };
    const auto opened = [&](const KelvaneItemPtr& item) {
        std::optional<QString> path;
        bool failed = false;
        DataManager manager;
        manager.download(
            item, [&](const std::optional<QString>& file) { path = file.value_or(QString()); },
            [&](const DataManagerError&) { failed = true; });
        EXPECT_TRUE(waitUntil([&] { return path || failed; }));
        QFile file(path.value_or(QString()));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("not opened");
    };
    const QString library = QStringLiteral("sites/team/Shared Documents/");
    const QString hashed = QStringLiteral("Welcome.txt#2.txt");
    const QString cyrillic = standin::demo::longCyrillicName();

    ASSERT_TRUE(runInTheBackground()) << events.join(u' ').toStdString();
    std::map<QString, QByteArray> expected = onServer();
    ASSERT_TRUE(expected.contains(library + cyrillic));

    DataManager manager;
    int saved = 0;
    const auto save = [&](bool failed) {
        EXPECT_FALSE(failed);
        ++saved;
    };
    auto created = std::make_shared<KelvaneItem>(std::make_shared<Attributes>(), stored(list));
    created->contentTypeId = stored(list)->contentTypes->first()->ID;
    Attributes upload{{u"_DocumentPath"_qs, localFile(hashed, "the second welcome")}};
    manager.addItem(
        created, upload, [&] { save(false); }, [&](const DataManagerError&) { save(true); });
    const KelvaneItemPtr longOne = named(cyrillic);
    ASSERT_TRUE(longOne);
    manager.updateItem(
        longOne, {{u"_DocumentPath"_qs, localFile(u"replacement.txt"_qs, "отчёт, второй")}}, {}, [&] { save(false); },
        [&](const DataManagerError&) { save(true); });
    ASSERT_TRUE(waitUntil([&] {
        scope.clock().advance(1ms);
        return saved == 2;
    }));
    expected[library + hashed] = "the second welcome";
    expected[library + cyrillic] = QStringLiteral("отчёт, второй").toUtf8();
    EXPECT_EQ(onServer(), expected) << "every other document is as it was";

    // Kept offline: the next run fetches both, and each opens from the cache without the server.
    ASSERT_TRUE(runInTheBackground()) << events.join(u' ').toStdString();
    EXPECT_FALSE(events.contains(SyncManager::SYNC_DOCUMENT_ERROR));
    const std::size_t requests = server->record().all().size();
    for (const auto& [path, content] : expected) {
        const KelvaneItemPtr item = named(path.mid(library.size()));
        ASSERT_TRUE(item) << path.toStdString();
        EXPECT_EQ(item->pendingDownloads, 0) << path.toStdString();
        EXPECT_EQ(opened(item), content) << path.toStdString();
    }
    EXPECT_EQ(server->record().all().size(), requests) << "all from the cache";
    EXPECT_EQ(onServer(), expected);
}

TEST_F(SyncEngineTest, ALibraryIsStoredWithItsFoldersAndEveryDocumentIsDownloaded)
{
    const KelvaneListPtr list = keepOffline(QStringLiteral("Shared Documents"), 50, true);
    ASSERT_TRUE(list);

    ASSERT_TRUE(runInTheBackground()) << events.join(u' ').toStdString();
    EXPECT_FALSE(events.contains(SyncManager::SYNC_ERROR));
    EXPECT_FALSE(events.contains(SyncManager::SYNC_DOCUMENT_ERROR));

    const KelvaneListPtr after = stored(list);
    EXPECT_EQ(after->syncData->syncState, SyncListStateEnum::FullSync);
    EXPECT_TRUE(store().getItemsWithPendingDownload(after, true).isEmpty());

    const KelvaneItems items = storedTree(after);
    QStringList folders;
    int documents = 0;
    const std::size_t downloads = server->record().all().size();
    for (const KelvaneItemPtr& item : items) {
        if (item->isFolder) {
            folders << item->title.value_or(QString());
            continue;
        }
        ++documents;
        item->setList(after);
        // Kept in the download cache: it is there before the call returns, and the server is not asked.
        std::optional<QString> path;
        DataManager().download(
            item, [&](const std::optional<QString>& file) { path = file.value_or(QString()); }, {}, {}, {}, false,
            false, offlineContext());
        ASSERT_TRUE(path) << item->title.value_or(QString()).toStdString();
        EXPECT_GT(QFileInfo(*path).size(), 0) << path->toStdString();
    }
    folders.sort();
    EXPECT_EQ(folders,
              QStringList({QStringLiteral("2014"), QStringLiteral("Project Plans"), QStringLiteral("Reports"),
                           QStringLiteral("Ångström Notes")}));
    EXPECT_EQ(documents, 11);
    EXPECT_EQ(events.count(SyncManager::SYNC_DOCUMENT_END), documents);
    EXPECT_EQ(server->record().all().size(), downloads);
}

TEST_F(SyncEngineTest, AnItemCountsAsDownloadedOnlyOnceAllItsAttachmentsAreStored)
{
    const KelvaneListPtr list = keepOffline(QStringLiteral("Tasks"), 50, true);
    ASSERT_TRUE(list);

    // After each attachment: is the item still waiting for download?
    QObject watcher;
    QList<bool> waiting;
    engine().addEventListener<SyncManagerEvent>(
        SyncManager::SYNC_DOCUMENT_END, &watcher, [&](const SyncManagerEvent& event) {
            const auto* data = event.data<SyncDocumentEventData>();
            ASSERT_TRUE(data);
            bool pending = false;
            for (const KelvaneItemPtr& item : store().getItemsWithPendingDownload(stored(list), true))
                pending = pending || item->ID == data->item->ID;
            waiting << pending;
        });

    ASSERT_TRUE(runInTheBackground());
    EXPECT_EQ(waiting, QList<bool>({true, false}));
    EXPECT_EQ(stored(list)->syncData->syncState, SyncListStateEnum::FullSync);
}

TEST_F(SyncEngineTest, ReplayedChangesToItemsChangedOrDeletedOnTheServerLeaveTheServersData)
{
    const KelvaneListPtr list = keepOffline(QStringLiteral("Generated Items"), 200);
    ASSERT_TRUE(list);
    ASSERT_TRUE(runInTheBackground());

    const KelvaneItems items = storedItems(stored(list));
    for (const QString& id : {QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("6")})
        queueOffline(withId(items, id), UpdateCommandEnum::UPDATE,
                     {{QStringLiteral("ows_Title"), QStringLiteral("Edited offline")}});
    queueOffline(withId(items, QStringLiteral("9")), UpdateCommandEnum::DELETE);
    const std::size_t writes = server->record().operations(QStringLiteral("UpdateListItems")).size();

    // Meanwhile someone else changes item 3 and deletes item 4 and item 9.
    onServer([](standin::SiteModel& model, standin::ListModel& served) {
        standin::ItemRecord* changed = served.item(3);
        changed->values[QStringLiteral("Title")] = QStringLiteral("Changed on the server");
        ++changed->version;
        model.changes.add(
            {.listId = served.id, .kind = standin::ChangeKind::Update, .itemId = 3, .uniqueId = changed->uniqueId});
        for (int id : {4, 9}) {
            const QString gone = served.item(id)->uniqueId;
            served.items.erase(id);
            model.changes.add(
                {.listId = served.id, .kind = standin::ChangeKind::Delete, .itemId = id, .uniqueId = gone});
        }
    });

    ASSERT_TRUE(runInTheBackground());
    EXPECT_TRUE(events.contains(SyncManager::PENDING_UPDATES_LIST_END));

    // The entries of vanished items are known by their unique ids alone once the changes have removed the items.
    QMap<QString, UpdateStateEnum> states;
    for (const KelvaneItemPtr& entry : store().getPendingUpdatesForList(stored(list)))
        states.insert(entry->uniqueId.value_or(QString()).toLower(), entry->updateState);
    const auto stateOf = [&](const QString& id) {
        return states.value(withId(items, id)->uniqueId->toLower(), UpdateStateEnum::LOCKED);
    };
    EXPECT_EQ(states.size(), 3);
    EXPECT_EQ(stateOf(QStringLiteral("3")), UpdateStateEnum::CONFLICTED);
    EXPECT_EQ(stateOf(QStringLiteral("4")), UpdateStateEnum::DELETED);
    EXPECT_EQ(stateOf(QStringLiteral("9")), UpdateStateEnum::DELETED);

    // Only the change to the untouched item was written.
    EXPECT_EQ(server->record().operations(QStringLiteral("UpdateListItems")).size(), writes + 1);
    onServer([](standin::SiteModel&, standin::ListModel& served) {
        EXPECT_EQ(served.item(3)->values.value(QStringLiteral("Title")), QStringLiteral("Changed on the server"));
        EXPECT_EQ(served.item(4), nullptr);
        EXPECT_EQ(served.item(9), nullptr);
        EXPECT_EQ(served.item(6)->values.value(QStringLiteral("Title")), QStringLiteral("Edited offline"));
    });
}

struct LateSend
{
    const char* name;
    standin::FaultKind fault;
    /// The server applies the held edit and answers, rather than never answering.
    bool applied;
};

class SyncForcedDuringASendTest : public SyncEngineTest, public testing::WithParamInterface<LateSend>
{
};

// A pull to refresh on the sync view of a list kept offline drops the job whose replay of a queued edit is waiting for
// the server. The send goes on without it: its outcome reaches the queue, and the edit reaches the server once.
TEST_P(SyncForcedDuringASendTest, TheEditReachesTheServerOnce)
{
    const KelvaneListPtr list = keepOffline(QStringLiteral("Generated Items"), 200);
    ASSERT_TRUE(list);
    ASSERT_TRUE(runInTheBackground());
    const KelvaneItemPtr item = withId(storedItems(stored(list)), QStringLiteral("3"));
    ASSERT_TRUE(item);
    const QString edited = QStringLiteral("Edited on the train");
    queueOffline(item, UpdateCommandEnum::UPDATE, {{QStringLiteral("ows_Title"), edited}});
    const auto sends = [&] {
        return std::ranges::count_if(server->record().operations(QStringLiteral("UpdateListItems")),
                                     [&](const auto& request) { return request.body.contains(edited.toUtf8()); });
    };
    const auto served = [&] {
        QString title;
        onServer([&](standin::SiteModel&, standin::ListModel& list) {
            title = list.item(3)->values.value(QStringLiteral("Title"));
        });
        return title;
    };

    server->faults().add({.kind = GetParam().fault, .operation = QStringLiteral("UpdateListItems")});
    engine().scheduleSync();
    scope.clock().advance(30s);
    ASSERT_TRUE(waitUntil([&] { return server->faults().hanging() == 1; }));

    auto refresh = std::make_shared<DataManagerContext>();
    refresh->setForceOnline(true);
    refresh->setForceSyncList(true);
    bool refreshed = false;
    DataManager reader;
    reader.getItemCollection(
        stored(list), [&](const std::optional<KelvaneItems>&) { refreshed = true; },
        [&](const DataManagerError& error) { ADD_FAILURE() << error.toString().toStdString(), refreshed = true; },
        stored(list)->getView(*list->syncData->syncView), nullptr, std::nullopt, refresh);
    ASSERT_TRUE(waitUntil([&] {
        scope.clock().advance(1ms);
        return refreshed;
    }));
    EXPECT_TRUE(events.contains(SyncManager::SYNC_ERROR)) << "the run that was sending was dropped";
    ASSERT_EQ(store().getPendingUpdatesForList(stored(list)).size(), 1) << "the held edit is not sent twice";

    // The answer comes, or the request goes idle too long; no run starts meanwhile.
    DelayedOperations::instance().clearTimersForTarget(&engine());
    if (GetParam().applied)
        server->faults().releaseHangs();
    else
        scope.clock().advance(std::chrono::seconds(GlobalSettingsManager::defaults().maxTimeOut));
    ASSERT_TRUE(waitUntil([&] {
        const KelvaneItems queue = store().getPendingUpdatesForList(stored(list));
        return queue.isEmpty() || queue.first()->updateState != UpdateStateEnum::ATTEMPTED;
    }));
    server->faults().releaseHangs();
    if (GetParam().applied) {
        EXPECT_TRUE(store().getPendingUpdatesForList(stored(list)).isEmpty());
        EXPECT_EQ(served(), edited);
    } else {
        EXPECT_EQ(store().getPendingUpdatesForList(stored(list)).first()->updateState, UpdateStateEnum::NOT_PROCESSED);
    }

    ASSERT_TRUE(runInTheBackground());
    EXPECT_TRUE(store().getPendingUpdatesForList(stored(list)).isEmpty());
    EXPECT_EQ(served(), edited);
    EXPECT_EQ(sends(), GetParam().applied ? 1 : 2);
}

INSTANTIATE_TEST_SUITE_P(Answers, SyncForcedDuringASendTest,
                         testing::Values(LateSend{"ComesLate", standin::FaultKind::Hold, true},
                                         LateSend{"NeverComes", standin::FaultKind::Hang, false}),
                         [](const testing::TestParamInfo<LateSend>& info) { return std::string(info.param.name); });

// A pause ends the forced run: the job it held goes on in the run that resumes it, a run in the background or a new
// forced one, which asks for its pages itself; so the held job asks for none ahead. Each page asked for is stored.
class SyncPausedForcedJobTest : public SyncEngineTest, public testing::WithParamInterface<bool>
{
};

TEST_P(SyncPausedForcedJobTest, AsksForNoPageAheadOnceResumed)
{
    const KelvaneListPtr list = keepOffline(QStringLiteral("Generated Items"), 50);
    ASSERT_TRUE(list);
    engine().forceSyncList(list);
    engine().stop();
    if (GetParam())
        engine().forceSyncList(stored(list));
    else
        scope.clock().advance(30s);
    ASSERT_TRUE(runUntil(SyncManager::SYNC_END));
    EXPECT_EQ(storedItems(stored(list)).size(), GENERATED);
    EXPECT_LE(changeRequests(), events.count(SyncManager::SYNC_LIST_END));
}

INSTANTIATE_TEST_SUITE_P(Resumed, SyncPausedForcedJobTest, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "ByANewForcedRun" : "InTheBackground";
                         });

struct StoreFailure
{
    const char* name;
    QString list;
    bool downloads;
    QString trigger;
    QString jobError;
};

class SyncStoreFailureTest : public SyncEngineTest, public testing::WithParamInterface<StoreFailure>
{
};

TEST_P(SyncStoreFailureTest, FailsTheRunWhichIsArmedAgainAndLaterSucceeds)
{
    const StoreFailure& failure = GetParam();
    const KelvaneListPtr list = keepOffline(failure.list, 50, failure.downloads);
    ASSERT_TRUE(list);
    secondConnection()->execute(QStringLiteral("CREATE TRIGGER failing BEFORE %1 ON Items "
                                               "BEGIN SELECT RAISE(ABORT, 'database or disk is full'); END")
                                    .arg(failure.trigger));

    ASSERT_TRUE(runInTheBackground(SyncManager::SYNC_ERROR));
    EXPECT_TRUE(events.contains(failure.jobError)) << events.join(u' ').toStdString();
    EXPECT_FALSE(events.contains(SyncManager::SYNC_END));
    EXPECT_FALSE(engine().isRunning());
    EXPECT_TRUE(engine().isScheduled());

    secondConnection()->execute(QStringLiteral("DROP TRIGGER failing"));
    events.clear();
    scope.clock().advance(30s);
    ASSERT_TRUE(runUntil(SyncManager::SYNC_END));
    EXPECT_FALSE(events.contains(SyncManager::SYNC_ERROR));
    EXPECT_EQ(stored(list)->syncData->syncState, SyncListStateEnum::FullSync);
}

INSTANTIATE_TEST_SUITE_P(Jobs, SyncStoreFailureTest,
                         testing::Values(StoreFailure{"ListJob", QStringLiteral("Generated Items"), false,
                                                      QStringLiteral("INSERT"), SyncManager::SYNC_LIST_ERROR},
                                         StoreFailure{"DocumentJob", QStringLiteral("Shared Documents"), true,
                                                      QStringLiteral("UPDATE"), SyncManager::SYNC_DOCUMENT_ERROR}),
                         [](const testing::TestParamInfo<StoreFailure>& info) { return info.param.name; });

} // namespace
} // namespace kelvane
