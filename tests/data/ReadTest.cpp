#include "FrameFixture.h"
#include "base/async/SyncManagerEvent.h"
#include "data/sync/SyncManager.h"
#include "demo/DemoSite.h"
#include "store/DataAdapter.h"
#include "support/Waiting.h"

#include <QDir>
#include <QFile>

using namespace Qt::StringLiterals;

namespace kelvane::testing {
namespace {

class ReadTest : public FrameFixture
{
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        root = rootWeb();
        ASSERT_TRUE(root);
    }

    // Gives a new context on every call, because a context also carries the page position and a
    // shared one would make a later item read continue where an earlier one stopped.
    static DataManagerContextPtr online()
    {
        auto context = std::make_shared<DataManagerContext>();
        context->setForceOnline(true);
        return context;
    }
    static DataAdapter& store() { return DataAdapter::getInstance(); }
    static SyncManager& engine() { return SyncManager::getInstance(); }

    // Asks the server unless the caller passes another context. A failed read gives an empty
    // collection too, so an empty result alone does not prove that the web has no children.
    KelvaneWebs childWebs(const KelvaneWebPtr& web, DataManagerContextPtr context = online())
    {
        Reported<KelvaneWebs> read;
        dataManager->getWebCollection(web, read.success(), read.failure(), std::move(context));
        EXPECT_TRUE(waitFor([&] { return read.done(); }));
        return read.result.value_or(KelvaneWebs());
    }

    // Gives null when no web has exactly this title; callers check for it before they use the web.
    static KelvaneWebPtr titled(const KelvaneWebs& webs, const QString& title)
    {
        for (const auto& web : webs)
            if (web->title == title)
                return web;
        return nullptr;
    }

    /// The list kept offline on its default view.
    KelvaneListPtr keptOffline(const QString& title, SyncModeEnum mode = SyncModeEnum::Background, int rowLimit = 50)
    {
        auto list = fullList(root, title);
        // ASSERT macros need a function returning void, so a missing list is passed on as null for
        // the test to assert on.
        if (!list)
            return nullptr;
        list->syncData->rowLimit = rowLimit;
        list->syncData->syncMode = mode;
        list->syncData->syncView = list->defaultView()->name;
        // The settings are changed on the object first and count for later reads once they are
        // saved. A null result means that saving worked.
        EXPECT_EQ(dataManager->saveListSettings(list), nullptr);
        return list;
    }

    template<typename Change>
    void onServer(const QString& listTitle, Change&& change)
    {
        // The change runs inside withModel and gets the model as well as the list, since the
        // change log belongs to the model. The list is dereferenced unchecked, so the title must
        // exist in the team site.
        server->withModel([&](standin::SiteModel& model) {
            change(model, *model.web(standin::demo::teamSitePath)->list(listTitle));
        });
    }

    void renameOnServer(int id, const QString& title)
    {
        onServer(u"Generated Items"_s, [&](standin::SiteModel& model, standin::ListModel& list) {
            standin::ItemRecord* item = list.item(id);
            item->values[u"Title"_s] = title;
            ++item->version;
            // A rename takes three steps: the new value, a higher version and an entry in the
            // change log. The log entry is there for a reader that asks what has changed instead
            // of reading the items again.
            model.changes.add(
                {.listId = list.id, .kind = standin::ChangeKind::Update, .itemId = id, .uniqueId = item->uniqueId});
        });
    }

    static bool holdsTitle(const std::optional<KelvaneItems>& items, const QString& title)
    {
        // An empty optional means that the store has no answer, and it counts as not holding the
        // title.
        return items
            && std::any_of(items->begin(), items->end(), [&](const auto& item) { return item->title == title; });
    }

    /// Records the engine's own events while the test runs.
    QStringList engineEvents()
    {
        // Call this before the run of interest starts, as earlier events are not caught. The
        // returned list is a copy taken at once; later events are found in the member.
        for (const QString& type :
             {SyncManager::SYNC_START, SyncManager::SYNC_END, SyncManager::SYNC_STOP, SyncManager::SYNC_ERROR})
            engine().addEventListener<SyncManagerEvent>(
                type, &listener, [this](const SyncManagerEvent& event) { events << event.type(); });
        return events;
    }

    /// Waits while time passes a millisecond at a time, as the engine's continuations need.
    template<typename Result>
    void waitWhileTimePasses(const Reported<Result>& reported)
    {
        // Advancing inside the condition lets timers and network answers take turns. On a timeout
        // the recorded events show how far the engine got.
        ASSERT_TRUE(waitFor([&] {
            advance(1);
            return reported.done();
        })) << events.join(u',').toStdString();
    }

    KelvaneWebPtr root;
    QObject listener;
    QStringList events;
};

TEST_F(ReadTest, StoredWebsAnswerAtOnceAndTheServerIsAskedLater)
{
    EXPECT_FALSE(childWebs(root, std::make_shared<DataManagerContext>()).isEmpty()); // nothing stored: the server
    ASSERT_EQ(requests(u"GetWebCollection"_s), 1);

    Reported<KelvaneWebs> read;
    dataManager->getWebCollection(root, read.success(), read.failure());
    // Checked straight after the call without a wait, which proves that the answer came from the
    // store before getWebCollection returned.
    ASSERT_EQ(read.calls, 1);
    EXPECT_TRUE(titled(*read.result, u"Projects"_s));
    EXPECT_GT(read.result->first()->rowId, 0);

    // Pins the delay to the millisecond: at 2999 ms there is still the one request from the start,
    // and one more millisecond brings the second.
    advance(2999);
    drainEvents();
    EXPECT_EQ(requests(u"GetWebCollection"_s), 1);
    advance(1);
    ASSERT_TRUE(waitFor([&] { return requests(u"GetWebCollection"_s) == 2; }));
    drainEvents();
    // The refresh updates the store silently; the caller's callback must not run a second time.
    EXPECT_EQ(read.calls, 1);
}

TEST_F(ReadTest, OnlyTheNewestRefreshOfAnOperationRuns)
{
    const auto projects = titled(childWebs(root), u"Projects"_s);
    ASSERT_TRUE(projects);
    // The children of Projects have to be stored as well, otherwise the second read below would go
    // to the server at once instead of scheduling a refresh.
    ASSERT_FALSE(childWebs(projects).isEmpty());
    server->record().clear();

    Reported<KelvaneWebs> first, second;
    dataManager->getWebCollection(root, first.success(), first.failure());
    advance(1000);
    dataManager->getWebCollection(projects, second.success(), second.failure());
    ASSERT_EQ(first.calls + second.calls, 2);

    // The first refresh was due at 3000 ms and the second, asked for at 1000 ms, is due at 4000
    // ms. This step reaches 4000, and exactly one request may have been sent.
    advance(3000);
    ASSERT_TRUE(waitFor([&] { return requests(u"GetWebCollection"_s) == 1; }));
    // The extra time shows that the older refresh was dropped and not merely delayed. The path of
    // the one request then tells that it was for Projects.
    advance(10000);
    drainEvents();
    const auto sent = server->record().operations(u"GetWebCollection"_s);
    ASSERT_EQ(sent.size(), 1);
    EXPECT_TRUE(sent.front().path.contains(u"/projects/_vti_bin"_s, Qt::CaseInsensitive))
        << sent.front().path.toStdString();
}

TEST_F(ReadTest, AWebWithoutChildWebsAlwaysAsksTheServer)
{
    const auto apollo = titled(childWebs(titled(childWebs(root), u"Projects"_s)), u"Apollo Launch"_s);
    ASSERT_TRUE(apollo);
    server->record().clear();
    // The context is not forced online, yet both reads reach the server: an empty stored
    // collection counts as nothing stored, so two reads make two requests.
    for (int read = 0; read < 2; ++read)
        EXPECT_TRUE(childWebs(apollo, std::make_shared<DataManagerContext>()).isEmpty());
    EXPECT_EQ(requests(u"GetWebCollection"_s), 2);
}

TEST_F(ReadTest, AWebRemovedOnTheServerLeavesTheStoreWithAllBelowIt)
{
    const auto projects = titled(childWebs(root), u"Projects"_s);
    ASSERT_TRUE(projects);
    // Stores the lists of Projects first, so that the last check has something that can disappear.
    ASSERT_FALSE(lists(projects).isEmpty());
    server->withModel([](standin::SiteModel& model) {
        // The prefix also matches the webs below Projects, so the whole branch goes from the
        // server.
        std::erase_if(model.webs, [](const auto& web) { return web->path.startsWith(u"sites/team/projects"_s); });
    });

    const auto fetched = childWebs(root);
    EXPECT_FALSE(titled(fetched, u"Projects"_s));
    EXPECT_FALSE(titled(*store().getWebCollection(root), u"Projects"_s));
    EXPECT_FALSE(store().getListCollection(projects));
}

TEST_F(ReadTest, AListMergeKeepsSettingsAndDropsListsTheServerRemoved)
{
    const auto generated = listNamed(root, u"Generated Items"_s);
    const auto pictures = listNamed(root, u"Team Pictures"_s);
    ASSERT_TRUE(generated && pictures);
    // Favourite, view and order are set on the client, so a merge that simply took the server's
    // list would lose them.
    generated->syncData->isFavorite = true;
    generated->syncData->syncView = u"{SYNC-VIEW}"_s;
    generated->order = 9;
    ASSERT_EQ(dataManager->saveListSettings(generated), nullptr);
    const QString download = pictures->getLocalFolderPath() + u"/{item}/1"_s;
    // A download folder is made for the list that is about to go, so that its removal can be seen.
    ASSERT_TRUE(QDir().mkpath(download));
    server->withModel([](standin::SiteModel& model) {
        std::erase_if(model.web(standin::demo::teamSitePath)->lists,
                      [](const auto& list) { return list->title == u"Team Pictures"_s; });
    });

    const auto merged = lists(root);
    drainEvents();

    const auto kept = store().getList(root, *generated->name);
    ASSERT_TRUE(kept);
    EXPECT_TRUE(kept->syncData->isFavorite);
    EXPECT_EQ(kept->syncData->syncView, u"{SYNC-VIEW}"_s);
    EXPECT_EQ(kept->order, 9);
    // The same row id shows that the merge updated the existing row and did not replace it with a
    // new one.
    EXPECT_EQ(kept->rowId, generated->rowId);
    EXPECT_FALSE(store().getList(root, *pictures->name));
    EXPECT_FALSE(QDir(pictures->getLocalFolderPath()).exists());
}

TEST_F(ReadTest, AListNotFullyLoadedIsReadFromTheServerAndKeepsItsSettings)
{
    const auto listed = listNamed(root, u"Generated Items"_s);
    ASSERT_TRUE(listed);
    // A list that comes from the collection lacks its full definition. That is why the read below
    // goes to the server although the list is already stored.
    ASSERT_FALSE(listed->isFullLoaded());
    listed->order = 5;
    listed->syncData->syncMode = SyncModeEnum::Browsed;
    ASSERT_EQ(dataManager->saveListSettings(listed), nullptr);

    Reported<KelvaneListPtr> read;
    dataManager->getList(root, *listed->name, read.success(), read.failure());
    EXPECT_EQ(read.calls, 0);
    wait(read);
    ASSERT_TRUE(read.result && *read.result);
    const auto& full = *read.result;
    EXPECT_TRUE(full->isFullLoaded());
    EXPECT_EQ(full->rowId, listed->rowId);
    EXPECT_EQ(full->order, 5);
    EXPECT_EQ(full->syncData->syncMode, SyncModeEnum::Browsed);

    Reported<KelvaneListPtr> again;
    dataManager->getList(root, *listed->name, again.success(), again.failure());
    ASSERT_EQ(again.calls, 1);
    EXPECT_TRUE((*again.result)->isFullLoaded());
    // Two reads but one request: the first stored the full definition and the second was answered
    // from it.
    EXPECT_EQ(requests(u"GetList"_s), 1);
}

TEST_F(ReadTest, WebsAndListsGiveWhatHalfTheServerAnswers)
{
    // One fault breaks the lists while the webs are still answered. The read must succeed with
    // webs alone.
    server->faults().add({.operation = u"GetListCollection"_s, .status = 500, .body = "broken"});
    Reported<KelvaneElements> half;
    dataManager->getWebAndListCollection(root, half.success(), half.failure(), online());
    wait(half);
    ASSERT_TRUE(half.result);
    ASSERT_FALSE(half.result->isEmpty());
    for (const auto& element : *half.result)
        EXPECT_TRUE(std::dynamic_pointer_cast<KelvaneWeb>(element));

    server->faults().add({.operation = u"GetWebCollection"_s, .status = 500, .body = "broken"});
    server->faults().add({.operation = u"GetListCollection"_s, .status = 503, .body = "broken"});
    Reported<KelvaneElements> none;
    dataManager->getWebAndListCollection(root, none.success(), none.failure(), online());
    wait(none);
    ASSERT_TRUE(none.error);
    // With both halves failing, the caller gets the error of the lists, 503, and not the 500 of
    // the webs.
    EXPECT_EQ(none.error->errorID, 503);
}

TEST_F(ReadTest, WebsThenListsFromTheStoreWithOneRefresh)
{
    childWebs(root);
    lists(root);
    server->record().clear();

    Reported<KelvaneElements> read;
    dataManager->getWebAndListCollection(root, read.success(), read.failure());
    ASSERT_EQ(read.calls, 1);
    ASSERT_TRUE(std::dynamic_pointer_cast<KelvaneWeb>(read.result->first()));
    EXPECT_TRUE(std::dynamic_pointer_cast<KelvaneList>(read.result->last()));

    // The refresh answers both halves from the store again; their own refreshes ask the server later still.
    advance(3000);
    drainEvents();
    EXPECT_EQ(requests(u"GetWebCollection"_s) + requests(u"GetListCollection"_s), 0);
    // The combined refresh ran at 3000 ms and scheduled one refresh for each half, so both are due
    // at 6000 ms. They are different operations, so neither replaces the other.
    advance(3000);
    ASSERT_TRUE(waitFor([&] { return requests(u"GetWebCollection"_s) == 1 && requests(u"GetListCollection"_s) == 1; }));
    EXPECT_EQ(read.calls, 1);
}

TEST_F(ReadTest, StoredItemsAnswerAtOnceAndTheFirstPageIsReadLater)
{
    const auto list = keptOffline(u"Generated Items"_s);
    ASSERT_TRUE(list);
    const auto stored = storeFirstPage(list);
    server->record().clear();

    auto context = std::make_shared<DataManagerContext>();
    Reported<std::optional<KelvaneItems>> page;
    dataManager->getItemCollection(list, page.success(), page.failure(), list->defaultView(), {}, {}, context);
    ASSERT_EQ(page.calls, 1);
    ASSERT_TRUE(page.result && page.result->has_value());
    EXPECT_EQ((*page.result)->size(), stored.size());
    // The position is noted after the stored answer. The refresh reads the first page again and
    // must not move it, or the user's next page would be the wrong one.
    const int position = context->currentPage();

    advance(3000);
    ASSERT_TRUE(waitFor([&] { return requests(u"GetListItems"_s) == 1; }));
    const auto sent = server->record().operations(u"GetListItems"_s).front();
    EXPECT_FALSE(sent.body.contains("Paged=TRUE")) << "the refresh reads the first page";
    drainEvents();
    EXPECT_EQ(page.calls, 1);
    EXPECT_EQ(context->currentPage(), position);
}

TEST_F(ReadTest, AForcedReadOfAListKeptOfflineWaitsForItsSynchronisation)
{
    // The listeners have to be in place before the read starts the run, or its end would be
    // missed.
    engineEvents();
    const auto list = keptOffline(u"Generated Items"_s);
    ASSERT_TRUE(list);

    Reported<std::optional<KelvaneItems>> page;
    dataManager->getItemCollection(list, page.success(), page.failure(), list->defaultView(), {}, {}, online());
    EXPECT_EQ(page.calls, 0);
    waitWhileTimePasses(page);
    ASSERT_FALSE(page.error) << page.error->toString().toStdString();
    EXPECT_TRUE(events.contains(SyncManager::SYNC_END)) << events.join(u',').toStdString();
    ASSERT_TRUE(page.result && page.result->has_value());
    EXPECT_FALSE((*page.result)->isEmpty());
    // Nothing was stored before, so the run itself must have brought the items, by requests other
    // than GetListItems.
    EXPECT_EQ(requests(u"GetListItems"_s), 0) << "the page comes from the store";
}

TEST_F(ReadTest, ARefreshDuringARunWaitsForItsOwnRun)
{
    engineEvents();
    const auto list = keptOffline(u"Generated Items"_s, SyncModeEnum::Background, 200); // one page holds all
    ASSERT_TRUE(list);
    Reported<std::optional<KelvaneItems>> first;
    dataManager->getItemCollection(list, first.success(), first.failure(), list->defaultView(), {}, {}, online());
    waitWhileTimePasses(first);
    ASSERT_FALSE(first.error);

    // Renamed after the first run has ended, so the new title can reach the store only through a
    // later run.
    renameOnServer(1, u"Renamed on the server"_s);
    engine().startSync(); // a background run is under way when the user refreshes
    // Without a run under way the refresh would have nothing to cancel, and the test would repeat
    // the one before it.
    ASSERT_TRUE(engine().isRunning());

    Reported<std::optional<KelvaneItems>> refreshed;
    dataManager->getItemCollection(list, refreshed.success(), refreshed.failure(), list->defaultView(), {}, {},
                                   online());
    EXPECT_EQ(refreshed.calls, 0) << "the cancelled run must not end the wait";
    waitWhileTimePasses(refreshed);
    ASSERT_FALSE(refreshed.error);
    ASSERT_TRUE(refreshed.result);
    // The new title proves that the refresh waited for a run that read the server after the
    // rename.
    EXPECT_TRUE(holdsTitle(*refreshed.result, u"Renamed on the server"_s));
}

TEST_F(ReadTest, StoredDataIsReadWhenTheServerIsDown)
{
    const auto projects = titled(childWebs(root), u"Projects"_s);
    const auto list = keptOffline(u"Generated Items"_s);
    ASSERT_TRUE(projects && list);
    storeFirstPage(list);
    // Webs, the list and a page of items are stored by now, so the reads below can do without the
    // server.
    server->stop();

    EXPECT_TRUE(titled(childWebs(root, std::make_shared<DataManagerContext>()), u"Projects"_s));
    Reported<KelvaneLists> lists;
    dataManager->getListCollection(root, lists.success(), lists.failure());
    ASSERT_EQ(lists.calls, 1);
    Reported<KelvaneListPtr> definition;
    dataManager->getList(root, *list->name, definition.success(), definition.failure());
    ASSERT_EQ(definition.calls, 1);
    Reported<std::optional<KelvaneItems>> page;
    dataManager->getItemCollection(list, page.success(), page.failure(), list->defaultView());
    ASSERT_EQ(page.calls, 1);
    EXPECT_TRUE(page.result->has_value());

    Reported<KelvaneWebs> forced;
    dataManager->getWebCollection(root, forced.success(), forced.failure(), online());
    wait(forced);
    // A read forced online does not fall back to the store; the caller is told that it failed.
    EXPECT_TRUE(forced.error);

    // The refreshes that the store answers scheduled fail without a word.
    advance(3000);
    drainEvents();
    // One call for each of the three reads. A failing refresh would raise the sum if it reached
    // the callbacks.
    EXPECT_EQ(lists.calls + definition.calls + page.calls, 3);
}

TEST_F(ReadTest, PagesOfABrowsedListAreThereOffline)
{
    // In this mode no synchronisation is asked for here: the pages the user opens are what gets
    // stored.
    const auto list = keptOffline(u"Generated Items"_s, SyncModeEnum::Browsed);
    ASSERT_TRUE(list);
    auto context = std::make_shared<DataManagerContext>();
    Reported<std::optional<KelvaneItems>> page;
    dataManager->getItemCollection(list, page.success(), page.failure(), list->defaultView(), {}, {}, context);
    wait(page);
    ASSERT_TRUE(page.result && page.result->has_value());
    const auto shown = (*page.result)->size();
    EXPECT_GT(shown, 0);
    EXPECT_TRUE(context->hasMoreItems()) << "online, the next page comes from the server";

    Reported<std::optional<KelvaneItems>> next;
    // Passing the same context again is what asks for the next page, since it remembers the
    // position. The differing first ids confirm that the read moved on.
    dataManager->getItemCollection(list, next.success(), next.failure(), list->defaultView(), {}, {}, context);
    wait(next);
    ASSERT_TRUE(next.result && next.result->has_value());
    EXPECT_NE((*next.result)->first()->ID, (*page.result)->first()->ID);

    server->stop();
    Reported<std::optional<KelvaneItems>> offline;
    // No context is passed, so this read starts at the first page again and must show the same
    // first item as the online read did.
    dataManager->getItemCollection(list, offline.success(), offline.failure(), list->defaultView());
    wait(offline);
    ASSERT_FALSE(offline.error) << offline.error->toString().toStdString();
    ASSERT_TRUE(offline.result && offline.result->has_value());
    EXPECT_EQ((*offline.result)->first()->ID, (*page.result)->first()->ID);
}

TEST_F(ReadTest, ResettingAListForgetsItsItemsAndReloadsItsDefinition)
{
    const auto list = keptOffline(u"Generated Items"_s);
    ASSERT_TRUE(list);
    // Makes the list look synchronised, with a state and a change token, so that the reset has
    // something to clear.
    list->syncData->syncState = SyncListStateEnum::FullSync;
    list->syncData->currentChangeToken = u"token"_s;
    ASSERT_EQ(dataManager->saveListSettings(list), nullptr);
    storeFirstPage(list);
    const QString download = list->getLocalFolderPath() + u"/{item}/1"_s;
    ASSERT_TRUE(QDir().mkpath(download));
    // Counted before the reset, because loading the full list has already sent such requests.
    const auto definitions = requests(u"GetList"_s);

    dataManager->resetCacheList(list);

    DataManagerContext context;
    // These three checks run without a wait: items, state and token must be gone from the store as
    // soon as resetCacheList returns. A leftover token would let a later run ask just for changes
    // to items that are no longer there.
    EXPECT_FALSE(store().getItemCollection(list, list->defaultView(), {}, {}, context));
    EXPECT_EQ(store().getList(root, *list->name)->syncData->syncState, SyncListStateEnum::NoSync);
    EXPECT_FALSE(store().getList(root, *list->name)->syncData->currentChangeToken);
    // The definition is fetched again in the background, with exactly one request, and stored as
    // fully loaded once its answer has been handled.
    ASSERT_TRUE(waitFor([&] { return requests(u"GetList"_s) == definitions + 1; }));
    drainEvents();
    EXPECT_FALSE(QDir(list->getLocalFolderPath()).exists());
    EXPECT_TRUE(store().getList(root, *list->name)->isFullLoaded());
}

} // namespace
} // namespace kelvane::testing
