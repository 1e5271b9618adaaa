// The back end as a whole, through the data manager alone: lists kept offline are there when the server is gone and
// the program has started again, changes made meanwhile reach the server once it is back, and the store gives
// nothing away on disk.

#include "FrameFixture.h"
#include "base/async/SyncManagerEvent.h"
#include "data/sync/SyncEventData.h"
#include "data/sync/SyncManager.h"
#include "data/writes/ConnectionFailure.h"
#include "demo/DemoSite.h"
#include "store/DataAdapter.h"
#include "store/StoreFiles.h"
#include "support/Waiting.h"

#include <QFile>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace kelvane::testing {
namespace {

// Runs the data manager against a server that can be stopped and started, with a clock that the
// tests move. A typical test marks a list for background use, runs a synchronisation, stops the
// server, queues changes and then lets a further run carry them over. After a restart of the
// program, site and root must be read again through reopenSite() before lists are looked up.
class OfflineBackendTest : public FrameFixture
{
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        listen();
        root = rootWeb();
        ASSERT_TRUE(root);
    }

    // Called at set-up and again after each restart, since registrations do not survive one. Being
    // registered twice would write SYNC_END twice, and synchronise() would then return false.
    void listen()
    {
        for (const QString& type : {SyncManager::SYNC_END, SyncManager::SYNC_ERROR})
            SyncManager::getInstance().addEventListener<SyncManagerEvent>(
                type, &listener, [this](const SyncManagerEvent& event) { events << event.type(); });
        SyncManager::getInstance().addEventListener<SyncManagerEvent>(
            SyncManager::PENDING_UPDATE_REFUSED, &listener, [this](const SyncManagerEvent& event) {
                // Events without this kind of data are passed over. An entry without a title is
                // noted as an empty string, so it still counts.
                if (const auto* data = event.data<PendingUpdateRefusedData>())
                    refused << data->entry->title.value_or(QString());
            });
    }

    /// The list's settings saved as the settings screen saves them: kept in the background.
    KelvaneListPtr keepInTheBackground(const QString& title, bool downloads)
    {
        // The full list is needed because its sync settings and default view are used below. Null
        // is returned if it cannot be read, and the tests assert on that.
        const KelvaneListPtr list = fullList(root, title);
        if (!list)
            return nullptr;
        // A reference into the list's own settings, so the assignments change what
        // saveListSettings() then stores.
        SyncListData& sync = *list->syncData;
        sync.syncMode = SyncModeEnum::Background;
        sync.syncView = list->defaultView()->name;
        // Smaller than the 120 generated items, all of which the tests still expect to find in the
        // store.
        sync.rowLimit = 50;
        sync.downloadAttachments = downloads;
        EXPECT_EQ(dataManager->saveListSettings(list), nullptr);
        return list;
    }

    /// The next background run, from its timer to its end.
    bool synchronise()
    {
        // Old events must go first, as the wait below ends at the first event it sees and would
        // take one from an earlier run for the new result.
        events.clear();
        advance(30'000);
        // The clock moves a little at each poll, so short timers started during the run fire too.
        // The result is true for exactly one SYNC_END; an error event or a timeout gives false.
        return waitFor([&] {
                   advance(1);
                   return !events.isEmpty();
               })
            && events == QStringList{SyncManager::SYNC_END};
    }

    /// The program ends and starts again on the same folders.
    void restartProgram(const std::optional<QString>& password = std::nullopt)
    {
        // The order matters: the data manager goes first and its pending events are run, then the
        // surroundings restart, and listeners and a new data manager follow. Without a password
        // the store is opened with none.
        dataManager.reset();
        drainEvents();
        scope.restart();
        listen();
        dataManager = std::make_unique<DataManager>();
        dataManager->dataStorageInitialize(password);
    }

    /// The one site as the store keeps it, and its root web, as a program that has started again reads them.
    bool reopenSite()
    {
        // There is no wait here, so the answer has to arrive within the call itself. A failure, an
        // empty answer or any number of sites other than one gives false.
        Reported<std::optional<KelvaneSites>> sites;
        dataManager->getSiteCollection(sites.success(), sites.failure());
        if (!sites.result || !*sites.result || (*sites.result)->size() != 1)
            return false;
        site = (*sites.result)->first();
        root = rootWeb();
        return root != nullptr;
    }

    // Takes two reads: the collection supplies the name for the title, and getList() then loads
    // the list in full. A failed read and an unknown title both end in null.
    KelvaneListPtr storedList(const KelvaneWebPtr& web, const QString& title)
    {
        Reported<KelvaneLists> lists;
        dataManager->getListCollection(web, lists.success(), lists.failure());
        wait(lists);
        for (const KelvaneListPtr& list : lists.result.value_or(KelvaneLists())) {
            if (list->title != title)
                continue;
            Reported<KelvaneListPtr> full;
            dataManager->getList(web, *list->name, full.success(), full.failure());
            wait(full);
            return full.result.value_or(nullptr);
        }
        return nullptr;
    }

    /// Every page of the read, as a screen pages on.
    KelvaneItems allPages(const KelvaneListPtr& list, const KelvaneItemPtr& folder = {},
                          const std::optional<ItemFilter>& filter = {})
    {
        // One context serves all the reads, since it carries the position from page to page. A new
        // one for each call would start at the first page again.
        KelvaneItems items;
        auto context = std::make_shared<DataManagerContext>();
        // The limit of 20 ends the loop should the context go on naming a next page. Normally a
        // negative page number or a missing result ends it sooner.
        for (int pages = 0; pages < 20; ++pages) {
            Reported<std::optional<KelvaneItems>> page;
            dataManager->getItemCollection(list, page.success(), page.failure(), {}, folder, filter, context);
            wait(page);
            EXPECT_FALSE(page.error) << page.error->toString().toStdString();
            if (!page.result || !*page.result)
                break;
            items += **page.result;
            if (context->currentPage() < 0)
                break;
        }
        return items;
    }

    // Places each folder directly before its contents and goes down to any depth. Folders are part
    // of the result, so a caller that counts files has to skip them.
    KelvaneItems tree(const KelvaneListPtr& list, const KelvaneItemPtr& folder = {})
    {
        KelvaneItems items;
        for (const KelvaneItemPtr& item : allPages(list, folder)) {
            items << item;
            if (item->isFolder)
                items += tree(list, item);
        }
        return items;
    }

    // Sorted, so that comparisons do not depend on the order in which pages deliver. The sort is
    // by text: "Generated item 10" comes before "Generated item 2".
    static QStringList titles(const KelvaneItems& items)
    {
        QStringList all;
        for (const KelvaneItemPtr& item : items)
            all << item->title.value_or(QString());
        all.sort();
        return all;
    }

    // Returns the first match, which is enough while titles are unique in the list. Callers assert
    // that the result is not null.
    static KelvaneItemPtr titled(const KelvaneItems& items, const QString& title)
    {
        for (const KelvaneItemPtr& item : items)
            if (item->title == title)
                return item;
        return nullptr;
    }

    /// Queued as the editor queues a change that could not reach the server.
    void queue(const std::function<void(DataManagerContextPtr, Callback<>, ErrorCallback)>& write)
    {
        // The flag on the context sends the write to the queue. The write must then report within
        // the call: done() is asserted without a wait, and the callbacks refer to local variables.
        auto offline = std::make_shared<DataManagerContext>();
        offline->setForceOfflineEdit(true);
        Reported<bool> queued;
        write(
            offline, [&] { queued.success()(true); }, queued.failure());
        ASSERT_TRUE(queued.done());
        EXPECT_FALSE(queued.error) << queued.error->toString().toStdString();
    }

    // The pointer leads into the server's model, so it may be used just inside the withModel()
    // call that supplied the model.
    standin::ItemRecord* onServer(standin::SiteModel& model, const QString& list, const QString& title)
    {
        for (auto& [id, item] : model.web(standin::demo::teamSitePath)->list(list)->items)
            if (item.values.value(u"Title"_s) == title)
                return &item;
        return nullptr;
    }

    /// The values that the edit form sends for the item as stored, with the changes made in it.
    static Attributes formValues(const KelvaneItem& item, const Attributes& changes)
    {
        // All four fields are sent, changed or not, and a missing one as empty text. The changes
        // are laid over them last, so they win over the stored values.
        Attributes values;
        for (const QString& key : {u"ows_Title"_s, u"ows_Amount"_s, u"ows_State"_s, u"ows_Due"_s})
            values.insert(key, attributeText(item.attributes, key).value_or(QString()));
        for (auto change = changes.cbegin(); change != changes.cend(); ++change)
            values.insert(change.key(), change.value());
        return values;
    }

    KelvaneWebPtr root;
    // Serves as the context object for the registrations on the sync manager.
    QObject listener;
    QStringList events;
    // Titles of queued changes that the server turned down. Unlike events it is not cleared by
    // synchronise(), so it gathers over several runs until a test clears it.
    QStringList refused;
};

TEST_F(OfflineBackendTest, ListsKeptOfflineAreThereWithTheirDocumentsWhenTheServerIsGone)
{
    ASSERT_TRUE(keepInTheBackground(u"Generated Items"_s, false));
    ASSERT_TRUE(keepInTheBackground(u"Shared Documents"_s, true));
    ASSERT_TRUE(synchronise()) << events.join(u' ').toStdString();

    // Stopped before the restart, so whatever is found afterwards was read from disk.
    server->stop();
    restartProgram();

    ASSERT_TRUE(reopenSite());

    const KelvaneListPtr generated = storedList(root, u"Generated Items"_s);
    ASSERT_TRUE(generated);
    const KelvaneItems items = allPages(generated);
    EXPECT_EQ(items.size(), 120);
    const QStringList all = titles(items);
    EXPECT_EQ(QSet<QString>(all.begin(), all.end()).size(), 120) << "no page repeats a row";

    // The filter finds the text inside titles: 7 itself and 70 to 79, eleven in all. With 120
    // items there is no 170 to add to them.
    const QStringList found = titles(allPages(generated, {}, ItemFilter{{u"Default"_s, u"Generated item 7"_s}}));
    QStringList expected{u"Generated item 7"_s};
    for (int id = 70; id <= 79; ++id)
        expected << u"Generated item %1"_s.arg(id);
    expected.sort();
    EXPECT_EQ(found, expected);

    const KelvaneListPtr library = storedList(root, u"Shared Documents"_s);
    ASSERT_TRUE(library);
    // The library has folders, so its documents are collected through the whole tree and not from
    // the top level alone.
    const KelvaneItems documents = tree(library);
    int files = 0;
    for (const KelvaneItemPtr& document : documents) {
        if (document->isFolder)
            continue;
        ++files;
        Reported<std::optional<QString>> path;
        dataManager->download(document, path.success(), path.failure());
        // No wait comes before this, so a download that needed the event loop would fail here.
        ASSERT_TRUE(path.done()) << "from the download cache, at once: " << document->title->toStdString();
        ASSERT_TRUE(path.result && *path.result);
        EXPECT_GT(QFileInfo(**path.result).size(), 0);
    }
    EXPECT_EQ(files, 11);
    // Either form of the title is accepted, with or without the extension. What counts is that the
    // accented letters came through.
    EXPECT_TRUE(titled(documents, u"Résumé des idées.txt"_s) || titled(documents, u"Résumé des idées"_s))
        << titles(documents).join(u", "_s).toStdString();
}

TEST_F(OfflineBackendTest, ChangesQueuedWhileTheServerIsGoneReachItWhenItIsBack)
{
    ASSERT_TRUE(keepInTheBackground(u"Generated Items"_s, false));
    ASSERT_TRUE(synchronise()) << events.join(u' ').toStdString();
    const KelvaneListPtr list = storedList(root, u"Generated Items"_s);
    // Read while the server is still up. The items keep the versions of the last synchronisation,
    // so the later edits to 4 and 5 start from a state that the server has since left.
    const KelvaneItems items = allPages(list);
    const auto item = [&](int id) { return titled(items, u"Generated item %1"_s.arg(id)); };
    ASSERT_TRUE(item(3) && item(4) && item(5) && item(9));

    // Someone else changes item 5 and deletes item 4 before the server goes away.
    server->withModel([&](standin::SiteModel& model) {
        standin::ListModel* served = model.web(standin::demo::teamSitePath)->list(u"Generated Items"_s);
        standin::ItemRecord* changed = served->item(5);
        changed->values[u"Title"_s] = u"Changed by someone else"_s;
        // A raised version and an entry in the change log go together: the log tells the next run
        // that the item changed, and the version sets it apart from the stored one.
        ++changed->version;
        model.changes.add(
            {.listId = served->id, .kind = standin::ChangeKind::Update, .itemId = 5, .uniqueId = changed->uniqueId});
        // Copied before the item is erased, since the record that holds it is gone afterwards.
        const QString gone = served->item(4)->uniqueId;
        served->items.erase(4);
        model.changes.add({.listId = served->id, .kind = standin::ChangeKind::Delete, .itemId = 4, .uniqueId = gone});
    });
    settle();
    server->stop();

    // The editor learns that the server cannot be reached, and keeps the change for later.
    Reported<bool> online;
    // Without an offline context the update goes to the stopped server. The error has to be
    // recognised as unreachable, the case in which a change is worth keeping for later.
    dataManager->updateItem(
        item(3), {{u"ows_Title"_s, u"Edited offline"_s}}, {}, [&] { online.success()(true); }, online.failure());
    wait(online);
    ASSERT_TRUE(online.error);
    EXPECT_TRUE(isUnreachable(*online.error)) << online.error->toString().toStdString();

    queue([&](auto context, auto done, auto failed) {
        dataManager->updateItem(item(3), {{u"ows_Title"_s, u"Edited offline"_s}}, {}, done, failed, context);
    });
    // A new item has no attributes of its own yet. It gets its list and the first content type
    // there, and the title travels in the values.
    queue([&](auto context, auto done, auto failed) {
        auto created = std::make_shared<KelvaneItem>(std::make_shared<Attributes>(), list);
        created->contentTypeId = list->contentTypes->first()->ID;
        Attributes values{{u"ows_Title"_s, u"Written on the train"_s}};
        dataManager->addItem(created, values, done, failed, {}, context);
    });
    queue([&](auto context, auto done, auto failed) { dataManager->deleteItem(item(9), done, failed, context); });
    // Items 5 and 4 lead to the two kinds of refusal: the first was changed on the server in the
    // meantime, the second no longer exists there.
    queue([&](auto context, auto done, auto failed) {
        dataManager->updateItem(item(5), {{u"ows_Title"_s, u"Mine"_s}}, {}, done, failed, context);
    });
    queue([&](auto context, auto done, auto failed) {
        dataManager->updateItem(item(4), {{u"ows_Title"_s, u"Mine too"_s}}, {}, done, failed, context);
    });

    ASSERT_TRUE(server->start());
    ASSERT_TRUE(synchronise()) << events.join(u' ').toStdString();

    // Items 3 and 9 and the new one follow the offline changes. For 5 the other person's title
    // stays, and 4 is not brought back by the edit.
    server->withModel([&](standin::SiteModel& model) {
        EXPECT_TRUE(onServer(model, u"Generated Items"_s, u"Edited offline"_s));
        EXPECT_TRUE(onServer(model, u"Generated Items"_s, u"Written on the train"_s));
        EXPECT_FALSE(onServer(model, u"Generated Items"_s, u"Generated item 9"_s));
        EXPECT_TRUE(onServer(model, u"Generated Items"_s, u"Changed by someone else"_s));
        EXPECT_FALSE(onServer(model, u"Generated Items"_s, u"Mine"_s));
        EXPECT_FALSE(onServer(model, u"Generated Items"_s, u"Mine too"_s));
        EXPECT_FALSE(model.web(standin::demo::teamSitePath)->list(u"Generated Items"_s)->item(4));
    });

    // The two changes that the server's items no longer allow are each reported once, by the item's name.
    refused.sort();
    // The names are the old titles, not "Mine" and "Mine too", so a user can recognise the item.
    // The list was sorted first, as the order of the reports does not matter.
    EXPECT_EQ(refused, (QStringList{u"Generated item 4"_s, u"Generated item 5"_s}));
    refused.clear();
    // Both entries are still queued during this second run, and it must not report them again.
    ASSERT_TRUE(synchronise()) << events.join(u' ').toStdString();
    EXPECT_TRUE(refused.isEmpty()) << refused.join(u", "_s).toStdString();

    // What is left in the queue is what the user has to decide about.
    QMap<QString, UpdateStateEnum> left;
    // The ids are put in lower case on both sides, so their spelling cannot hide a match. An
    // absent entry would read as LOCKED and fail the comparisons.
    for (const KelvaneItemPtr& entry : DataAdapter::getInstance().getPendingUpdatesForList(list))
        left.insert(entry->uniqueId->toLower(), entry->updateState);
    EXPECT_EQ(left.size(), 2);
    EXPECT_EQ(left.value(item(5)->uniqueId->toLower(), UpdateStateEnum::LOCKED), UpdateStateEnum::CONFLICTED);
    EXPECT_EQ(left.value(item(4)->uniqueId->toLower(), UpdateStateEnum::LOCKED), UpdateStateEnum::DELETED);

    // The store follows the server.
    const QStringList stored = titles(allPages(storedList(root, u"Generated Items"_s)));
    EXPECT_TRUE(stored.contains(u"Edited offline"_s));
    EXPECT_TRUE(stored.contains(u"Written on the train"_s));
    EXPECT_TRUE(stored.contains(u"Changed by someone else"_s));
    EXPECT_FALSE(stored.contains(u"Generated item 9"_s));
    // Of the 120 items, 4 and 9 are gone and one was added, which makes 119. Counting also shows
    // that the new item is not stored twice.
    EXPECT_EQ(stored.size(), 120 - 2 + 1);
}

TEST_F(OfflineBackendTest, TwoOfflineEditsOfOneItemBothReachTheServerAfterARestart)
{
    ASSERT_TRUE(keepInTheBackground(u"Generated Items"_s, false));
    ASSERT_TRUE(synchronise()) << events.join(u' ').toStdString();
    // Kept across the restart below: its version and its due date are what the later checks
    // compare with.
    const KelvaneItemPtr stored = titled(allPages(storedList(root, u"Generated Items"_s)), u"Generated item 3"_s);
    ASSERT_TRUE(stored);
    server->stop();

    // Each edit starts from the stored item, as the form does, and changes one field of it.
    queue([&](auto context, auto done, auto failed) {
        dataManager->updateItem(stored->cloneForEdit(), formValues(*stored, {{u"ows_Title"_s, u"First edit"_s}}), {},
                                done, failed, context);
    });
    // Restarting between the edits shows that the first one is held on disk and that later edits
    // can join it there.
    restartProgram();
    ASSERT_TRUE(reopenSite());
    const KelvaneItemPtr again = titled(allPages(storedList(root, u"Generated Items"_s)), u"Generated item 3"_s);
    ASSERT_TRUE(again) << "the store keeps the item as the server had it";
    // This form still carries the title "Generated item 3", because the stored item does not show
    // the queued edit. That old title must not undo "First edit": just the State differs from the
    // stored item and counts as changed.
    queue([&](auto context, auto done, auto failed) {
        dataManager->updateItem(again->cloneForEdit(), formValues(*again, {{u"ows_State"_s, u"Closed"_s}}), {}, done,
                                failed, context);
    });
    queue([&](auto context, auto done, auto failed) {
        dataManager->updateItem(again->cloneForEdit(), formValues(*again, {{u"ows_Amount"_s, u"12.25"_s}}), {}, done,
                                failed, context);
    });
    // Three edits, one entry. Its version is the one from which the first edit began, so the
    // server's item is compared with the state that the user saw.
    const KelvaneItems entries = DataAdapter::getInstance().getPendingUpdatesForList(again->list());
    ASSERT_EQ(entries.size(), 1);
    EXPECT_EQ(entries.first()->updateVersion, stored->hiddenVersion());

    ASSERT_TRUE(server->start());
    ASSERT_TRUE(synchronise()) << events.join(u' ').toStdString();
    server->withModel([&](standin::SiteModel& model) {
        const standin::ItemRecord* item = onServer(model, u"Generated Items"_s, u"First edit"_s);
        ASSERT_TRUE(item);
        EXPECT_EQ(item->values.value(u"State"_s), u"Closed"_s);
        EXPECT_EQ(item->values.value(u"Amount"_s), u"12.25"_s);
        // Each form sent the due date unchanged, so the server must still have the value from
        // before.
        EXPECT_EQ(item->values.value(u"Due"_s), attributeText(stored->attributes, u"ows_Due"_s));
    });
    EXPECT_TRUE(DataAdapter::getInstance().getPendingUpdatesForList(again->list()).isEmpty());
    EXPECT_TRUE(refused.isEmpty());
}

TEST_F(OfflineBackendTest, TheStoreShowsNothingInTheClearAndAWrongPasswordOpensNothing)
{
    ASSERT_TRUE(keepInTheBackground(u"Generated Items"_s, false));
    ASSERT_TRUE(synchronise()) << events.join(u' ').toStdString();
    bool changed = false;
    // The callback runs within the call, so the flag can be asserted at once.
    dataManager->dataStorageChangePassword(u"Correct-Horse-9"_s, [&] { changed = true; });
    ASSERT_TRUE(changed);
    settle();
    // Opens the store with the new password, so the bytes read next come from a file that has been
    // through a change of password and a restart.
    restartProgram(u"Correct-Horse-9"_s);

    QFile file(StoreFiles::databasePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // A lower bound on the size, so that the searches below do not pass merely because the file is
    // empty or nearly so.
    EXPECT_GT(bytes.size(), 100'000);
    // Each text is searched for as UTF-8 and as UTF-16, two bytes for each unit. A plain SQLite
    // file would begin with "SQLite format" and hold its schema as CREATE TABLE statements.
    for (const QString& text : {u"Generated item"_s, u"Generated Items"_s, u"SQLite format"_s, annasPassword, anna,
                                server->origin(), u"CREATE TABLE"_s})
        for (const QByteArray& form :
             {text.toUtf8(), QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2)})
            EXPECT_FALSE(bytes.contains(form)) << text.toStdString();

    restartProgram(u"Correct-Horse-9"_s);
    ASSERT_TRUE(dataManager->dataStoragePasswordProtected());
    // The wrong password differs from the right one in its last character alone. No password at
    // all must be refused as well.
    EXPECT_FALSE(dataManager->dataStorageTestPassword(u"Correct-Horse-8"_s));
    EXPECT_FALSE(dataManager->dataStorageTestPassword(std::nullopt));
    EXPECT_TRUE(dataManager->dataStorageTestPassword(u"Correct-Horse-9"_s));

    // The steps of a restart are written out here because the opening is expected to throw, and
    // restartProgram() would open the store itself.
    dataManager.reset();
    scope.restart();
    dataManager = std::make_unique<DataManager>();
    EXPECT_ANY_THROW(dataManager->dataStorageInitialize(u"Correct-Horse-8"_s));
    Reported<std::optional<KelvaneSites>> sites;
    dataManager->getSiteCollection(sites.success(), sites.failure());
    EXPECT_TRUE(sites.error) << "a store that did not open gives nothing";
    EXPECT_FALSE(sites.result);

    // The same data manager is used again: a failed attempt must not prevent the right password
    // from opening the store afterwards.
    dataManager->dataStorageInitialize(u"Correct-Horse-9"_s);
    Reported<std::optional<KelvaneSites>> again;
    dataManager->getSiteCollection(again.success(), again.failure());
    ASSERT_TRUE(again.result && *again.result);
    EXPECT_EQ((*again.result)->size(), 1);
}

} // namespace
} // namespace kelvane::testing
