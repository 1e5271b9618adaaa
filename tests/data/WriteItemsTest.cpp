// Item writes and item operations through the data manager, against the stand-in server and the store on disk.

#include "WriteTestFixture.h"
#include "base/async/SyncManagerEvent.h"
#include "data/sync/SyncManager.h"
#include "data/writes/ConnectionFailure.h"
#include "data/writes/OfflineEdit.h"
#include "store/DataAdapter.h"
#include "support/Waiting.h"

#include <QDir>
#include <QFile>

using namespace Qt::StringLiterals;

namespace kelvane::testing {
namespace {

// Drives item writes, check-outs and approvals through the data manager and compares what the
// callbacks report with the server's own model and with the queue of pending updates in the store.
// Without a context a write goes to the server and the test waits for its answer; with the context
// from offline() it is queued or refused before the call returns, so those tests check the outcome
// without waiting. The first fixture shares the Announcements list among its tests, the second a
// document from Shared Documents. Items come either from the server or from the store, and the
// difference matters, since the queue accepts changes only to items that have been synchronised.
class WriteItemsTest : public WriteTestFixture
{
protected:
    void SetUp() override
    {
        WriteTestFixture::SetUp();
        announcements = list(u"Announcements"_s);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use
        // announcements without checking it again.
        ASSERT_TRUE(announcements);
    }

    /// The site's account becomes one that may only read.
    void signInAsVisitor()
    {
        // Changes the site object that the fixture shares, so requests made from here on use this
        // account, reads included.
        site->userName = u"visitor"_s;
        site->password = u"Just-Looking-2"_s;
    }

    // Asks the store on each call, so a result taken earlier does not follow later writes.
    KelvaneItems queue() { return DataAdapter::getInstance().getPendingUpdatesForList(announcements); }

    KelvaneListPtr announcements;
};

TEST_F(WriteItemsTest, CreatesChangesAndDeletesOnTheServer)
{
    Outcome<> added;
    Attributes values{{u"ows_Title"_s, u"Parking rules"_s}, {u"ows_Body"_s, u"Use P2"_s}};
    dataManager->addItem(newItem(announcements), values, added.success(), added.failure());
    wait(added);
    ASSERT_FALSE(added.error) << added.error->toString();
    EXPECT_EQ(values.size(), 2) << "sent to the server, the caller's values stay as they are";
    EXPECT_EQ(serverValue(u"Announcements"_s, u"Parking rules"_s, u"Body"_s), u"Use P2"_s);

    // The item is read back by its title, and this copy from the server is the one updated and
    // deleted below.
    const KelvaneItemPtr item = serverItem(announcements, u"Parking rules"_s);
    ASSERT_TRUE(item);
    Outcome<> updated;
    dataManager->updateItem(item, {{u"ows_Body"_s, u"Use P3"_s}}, nullptr, updated.success(), updated.failure());
    wait(updated);
    ASSERT_FALSE(updated.error) << updated.error->toString();
    EXPECT_EQ(serverValue(u"Announcements"_s, u"Parking rules"_s, u"Body"_s), u"Use P3"_s);

    // The item's downloaded files go with it, after the caller has been told.
    const QString cached = item->getLocalFolderPath();
    ASSERT_TRUE(QDir().mkpath(cached));
    // The file makes the folder non-empty, so it disappears only if its contents are removed with
    // it.
    QFile file(cached + u"/notes.txt"_s);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    Outcome<> deleted;
    dataManager->deleteItem(item, deleted.success(), deleted.failure());
    wait(deleted);
    ASSERT_FALSE(deleted.error) << deleted.error->toString();
    // serverValue comes back empty once no item with this title is left.
    EXPECT_FALSE(serverValue(u"Announcements"_s, u"Parking rules"_s, u"Title"_s));
    EXPECT_TRUE(waitUntil([&] { return !QDir(cached).exists(); }));

    // None of the three writes had an offline context, so none may leave an entry in the queue.
    EXPECT_TRUE(queue().isEmpty());
}

TEST_F(WriteItemsTest, AWriteThatTheServerRefusesCarriesItsCodeAndMessage)
{
    signInAsVisitor();
    // Read with the visitor's account: reading still works, so the error below comes from the
    // write itself.
    const KelvaneItemPtr item = serverItem(announcements, u"New coffee machine"_s);
    ASSERT_TRUE(item);

    Outcome<> updated;
    dataManager->updateItem(item, {{u"ows_Title"_s, u"Old coffee machine"_s}}, nullptr, updated.success(),
                            updated.failure());
    wait(updated);
    ASSERT_TRUE(updated.error);
    EXPECT_EQ(updated.error->errorID, static_cast<int>(ErrorCodeEnum::SharePointServerError));
    // Compares just the beginning, word for word; the rest of the message is left open.
    EXPECT_TRUE(updated.error->message.startsWith(u"This is error is usually caused by lack of privileges"_s))
        << updated.error->message;
    EXPECT_EQ(serverValue(u"Announcements"_s, u"New coffee machine"_s, u"Title"_s), u"New coffee machine"_s);
}

TEST_F(WriteItemsTest, EveryWritePausesARunningSynchronisationFirst)
{
    // Tasks is kept offline in the background, so that a run has a job to do.
    const KelvaneListPtr tasks = list(u"Tasks"_s);
    tasks->syncData->syncMode = SyncModeEnum::Background;
    tasks->syncData->syncView = tasks->defaultView()->name;
    // The changed settings are saved before the first startSync, so that the run finds Tasks
    // marked for the background.
    DataAdapter::getInstance().saveListSettings(*tasks);

    SyncManager& engine = SyncManager::getInstance();
    QObject listener;
    int stops = 0;
    engine.addEventListener<SyncManagerEvent>(SyncManager::SYNC_STOP, &listener,
                                              [&](const SyncManagerEvent&) { ++stops; });

    // updateItem and deleteItem run offline below and are refused for an item that was not
    // synchronised, so this one comes from the store. The operations that go to the server manage
    // with items just read from it.
    const KelvaneItemPtr stored = storedItem(announcements, u"New coffee machine"_s);
    const KelvaneItemPtr document = serverItems(list(u"Shared Documents"_s)).constLast();
    const KelvaneItemPtr release = serverItem(list(u"Press Releases"_s), u"New office in Köln"_s);
    // Each write reports back before the next one, so that nothing is left in flight.
    using Write = std::function<void(Outcome<bool>&)>;
    // Adapts writes whose success callback takes no value to the Outcome<bool> that all cases
    // share, by setting result and done itself. The callback keeps a reference to the outcome, so
    // the outcome has to live until the write has reported.
    auto done = [](Outcome<bool>& o) { return [&o] { o.result = true, o.done = true; }; };
    // The order of the document operations counts. checkIn comes first, with nothing checked out,
    // and the server answers false without an error; checkOut then gives undoCheckOut something to
    // undo, and the document ends up free again.
    const QList<std::pair<const char*, Write>> writes = {
        {"addItem",
         [&](Outcome<bool>& o) {
             Attributes values{{u"ows_Title"_s, u"A"_s}};
             dataManager->addItem(newItem(announcements), values, done(o), o.failure(), {}, offline());
         }},
        {"updateItem",
         [&](Outcome<bool>& o) {
             dataManager->updateItem(stored, {{u"ows_Title"_s, u"B"_s}}, nullptr, done(o), o.failure(), offline());
         }},
        {"deleteItem",
         [&](Outcome<bool>& o) { dataManager->deleteItem(stored->cloneForEdit(), done(o), o.failure(), offline()); }},
        {"checkIn", [&](Outcome<bool>& o) { dataManager->checkIn(document, {}, o.success(), o.failure()); }},
        {"checkOut", [&](Outcome<bool>& o) { dataManager->checkOut(document, o.success(), o.failure()); }},
        {"undoCheckOut", [&](Outcome<bool>& o) { dataManager->undoCheckOut(document, o.success(), o.failure()); }},
        {"approveItem", [&](Outcome<bool>& o) { dataManager->approveItem(release, {}, done(o), o.failure()); }},
        {"rejectItem", [&](Outcome<bool>& o) { dataManager->rejectItem(release, {}, done(o), o.failure()); }},
        {"pendingItem", [&](Outcome<bool>& o) { dataManager->pendingItem(release, {}, done(o), o.failure()); }},
    };
    for (const auto& [name, write] : writes) {
        // Started anew for each write, because the write before it has stopped the run.
        engine.startSync();
        ASSERT_TRUE(engine.isRunning()) << name;
        const int before = stops;
        Outcome<bool> outcome;
        write(outcome);
        // Checked before wait, so the pause must happen inside the call and not when the answer
        // arrives. Exactly one more stop is expected: a write that stopped the run twice would
        // fail too.
        EXPECT_EQ(stops, before + 1) << name;
        EXPECT_FALSE(engine.isRunning()) << name;
        wait(outcome);
        EXPECT_FALSE(outcome.error) << name;
    }
    // The synchronisation's held job ends with the scope; cancel it so that no request outlives the test.
    engine.cancel();
    drainEvents();
}

TEST_F(WriteItemsTest, OfflineChangesGoToTheQueueAtOnceAndNotToTheServer)
{
    // Taken as a baseline, so that the comparison at the end covers just the two offline writes.
    const std::size_t before = requests(u"UpdateListItems"_s);

    const KelvaneItemPtr created = newItem(announcements);
    bool added = false;
    Attributes values{{u"ows_Title"_s, u"Written on the train"_s}};
    dataManager->addItem(
        created, values, [&] { added = true; }, {}, {}, offline());
    EXPECT_TRUE(added) << "a queued change is reported before the call returns";
    // The caller passed one value and finds three afterwards: the title, and the content type's
    // name and ID, which addItem writes into the same map.
    const Attributes withContentType{
        {u"ows_Title"_s, u"Written on the train"_s},
        {u"ows_ContentType"_s, announcements->getContentType(created->contentTypeId)->name.value()},
        {u"ows_ContentTypeId"_s, created->contentTypeId.value()}};
    EXPECT_EQ(values, withContentType) << "the caller's values get the content type too";
    ASSERT_TRUE(created->uniqueId);
    // The caller's own item carries this ID after the call, although no server has seen the item.
    // The leading plus sets it apart as one made offline.
    EXPECT_TRUE(created->uniqueId->startsWith(u'+'));

    const KelvaneItemPtr stored = storedItem(announcements, u"New coffee machine"_s);
    bool updated = false;
    dataManager->updateItem(
        stored, {{u"ows_Body"_s, u"Now with oat milk"_s}}, nullptr, [&] { updated = true; }, {}, offline());
    EXPECT_TRUE(updated);

    const KelvaneItems entries = queue();
    // One entry per write, in the order they were made: the new item at 0, the update at 1.
    ASSERT_EQ(entries.size(), 2);
    const KelvaneItemPtr newEntry = entries[0];
    EXPECT_EQ(newEntry->updateCommand, UpdateCommandEnum::NEW_ITEM);
    EXPECT_EQ(newEntry->updateState, UpdateStateEnum::NOT_PROCESSED);
    EXPECT_EQ(newEntry->updateAttributes->value(u"ows_Title"_s), u"Written on the train"_s);
    EXPECT_EQ(newEntry->updateAttributes->value(u"ows_ContentTypeId"_s), created->contentTypeId.value());
    EXPECT_EQ(newEntry->updateAttributes->value(u"ows_ContentType"_s),
              announcements->getContentType(created->contentTypeId)->name.value());
    // The test names no folder for the new item, so the entry points to the list's root folder.
    EXPECT_EQ(newEntry->updateFolder, announcements->rootFolder());

    const KelvaneItemPtr updateEntry = entries[1];
    EXPECT_EQ(updateEntry->updateCommand, UpdateCommandEnum::UPDATE);
    EXPECT_EQ(updateEntry->uniqueId, stored->uniqueId);
    // The entry records the hidden version of the stored item on which the edit was based.
    EXPECT_EQ(updateEntry->updateVersion, stored->hiddenVersion());
    EXPECT_EQ(updateEntry->updateAttributes->value(u"ows_Body"_s), u"Now with oat milk"_s);

    // The count has not moved, and the server's item below still has its former body, so neither
    // write reached the server.
    EXPECT_EQ(requests(u"UpdateListItems"_s), before);
    EXPECT_NE(serverValue(u"Announcements"_s, u"New coffee machine"_s, u"Body"_s), u"Now with oat milk"_s);
}

TEST_F(WriteItemsTest, AnItemMadeOfflineIsDeletedFromTheQueueEvenWithoutAServer)
{
    const KelvaneItemPtr created = newItem(announcements);
    Attributes values{{u"ows_Title"_s, u"Never mind"_s}};
    dataManager->addItem(created, values, {}, {}, {}, offline());
    // Makes sure there is an entry to remove; otherwise the empty queue at the end would prove
    // nothing.
    ASSERT_EQ(queue().size(), 1);
    server->stop();

    Outcome<> deleted;
    // Called without the offline context and with the server stopped. The delete still succeeds,
    // and before the call returns, because it only has to take the entry out of the queue.
    dataManager->deleteItem(created, deleted.success(), deleted.failure());
    EXPECT_TRUE(deleted.done);
    EXPECT_FALSE(deleted.error);
    // The new item's entry is gone and no DELETE entry has taken its place: the server never had
    // the item, so there is nothing to tell it later.
    EXPECT_TRUE(queue().isEmpty());
}

TEST_F(WriteItemsTest, AnOfflineDeleteKeepsTheVersionItWasMadeOn)
{
    const KelvaneItemPtr stored = storedItem(announcements, u"New coffee machine"_s);
    Outcome<> deleted;
    dataManager->deleteItem(stored, deleted.success(), deleted.failure(), offline());
    ASSERT_TRUE(deleted.done);
    ASSERT_FALSE(deleted.error) << deleted.error->toString();

    const KelvaneItems entries = queue();
    ASSERT_EQ(entries.size(), 1);
    // Unlike an item made offline, this one exists on the server, so the delete has to stay in the
    // queue as an entry of its own.
    EXPECT_EQ(entries[0]->updateCommand, UpdateCommandEnum::DELETE);
    EXPECT_EQ(entries[0]->updateVersion, stored->hiddenVersion());
    // A delete carries no values, so the attributes stay unset and readers of the queue must allow
    // for that.
    EXPECT_FALSE(entries[0]->updateAttributes);
    EXPECT_TRUE(serverValue(u"Announcements"_s, u"New coffee machine"_s, u"Title"_s));
}

TEST_F(WriteItemsTest, WhatTheQueueCannotSendLaterIsRefusedAndNothingIsQueued)
{
    // Comes straight from the server and not from the store, which is what makes it an item never
    // synchronised.
    const KelvaneItemPtr neverStored = serverItem(announcements, u"New coffee machine"_s);
    // Built by hand with empty attributes; isFolder is what leads addItem to refuse it.
    const KelvaneItemPtr folder = std::make_shared<KelvaneItem>(std::make_shared<Attributes>(), announcements);
    folder->isFolder = true;
    folder->title = u"Archive"_s;
    const KelvaneListPtr discussion = list(u"Team Discussion"_s);
    ASSERT_TRUE(discussion);
    const KelvaneItemPtr unknownType = newItem(announcements);
    // An ID that the list does not know, so no content type name can be found to put into the
    // entry.
    unknownType->contentTypeId = u"0x0100DEADBEEF"_s;

    // One refused write with the exact code and message it must report. The write takes its
    // outcome as an argument, so each case starts with a fresh one.
    struct Case
    {
        const char* name;
        std::function<void(Outcome<>&)> write;
        int code;
        QString message;
    };
    const QList<Case> cases = {
        {"update of an item never synchronised",
         [&](Outcome<>& o) { dataManager->updateItem(neverStored, {}, nullptr, o.success(), o.failure(), offline()); },
         static_cast<int>(ErrorCodeEnum::ItemNotSynchronized),
         u"Item has not been synchronized. It can't be edited offline"_s},
        {"delete of an item never synchronised",
         [&](Outcome<>& o) { dataManager->deleteItem(neverStored, o.success(), o.failure(), offline()); },
         static_cast<int>(ErrorCodeEnum::ItemNotSynchronized),
         u"Item has not been synchronized. It can't be edited offline"_s},
        {"new folder",
         [&](Outcome<>& o) {
             // addItem can write into the caller's values, so even an empty set needs a named
             // variable.
             Attributes none;
             dataManager->addItem(folder, none, o.success(), o.failure(), {}, offline());
         },
         int(ErrorCodeEnum::NotEditableOffline), u"A folder can't be created offline"_s},
        {"new discussion",
         [&](Outcome<>& o) {
             Attributes values{{u"ows_Title"_s, u"Hi"_s}};
             dataManager->addItem(newItem(discussion), values, o.success(), o.failure(), {}, offline());
         },
         int(ErrorCodeEnum::NotEditableOffline), u"A discussion can't be written offline"_s},
        {"new item of an unknown content type",
         [&](Outcome<>& o) {
             Attributes none;
             dataManager->addItem(unknownType, none, o.success(), o.failure(), {}, offline());
         },
         int(ErrorCodeEnum::NotEditableOffline),
         u"The item's content type is not known in its list. It can't be created offline"_s},
    };
    for (const Case& c : cases) {
        Outcome<> outcome;
        c.write(outcome);
        // There is no wait before this: a refusal is reported before the call returns, just as a
        // queued change is.
        ASSERT_TRUE(outcome.done) << c.name;
        ASSERT_TRUE(outcome.error) << c.name;
        EXPECT_EQ(outcome.error->errorID, c.code) << c.name;
        EXPECT_EQ(outcome.error->message, c.message) << c.name;
    }
    EXPECT_TRUE(queue().isEmpty());
    // Pending updates are kept by list, so the discussion list needs a check of its own; queue()
    // covers Announcements alone.
    EXPECT_TRUE(DataAdapter::getInstance().getPendingUpdatesForList(discussion).isEmpty());
}

TEST_F(WriteItemsTest, OnlyAWriteThatCouldNotConnectMayBeQueuedInstead)
{
    const KelvaneItemPtr stored = storedItem(announcements, u"New coffee machine"_s);
    // The same change is sent in each round, so the rounds differ only in how the server fails.
    auto update = [&](Outcome<>& updated) {
        dataManager->updateItem(stored, {{u"ows_Body"_s, u"Now with oat milk"_s}}, nullptr, updated.success(),
                                updated.failure());
    };

    // The server applies the change and its answer never comes: that must not be queued as well.
    server->faults().add({.kind = standin::FaultKind::LoseAnswer, .operation = u"UpdateListItems"_s, .times = -1});
    Outcome<> lost;
    update(lost);
    // The clock may move only after the server has applied the change. Moved earlier, it could end
    // the request before the server had acted, and the case of a lost answer would not be tested.
    ASSERT_TRUE(waitUntil(
        [&] { return serverValue(u"Announcements"_s, u"New coffee machine"_s, u"Body"_s) == u"Now with oat milk"_s; }));
    // Moves the test's clock far enough for the open request to give up, without really waiting
    // two minutes.
    scope.clock().advance(std::chrono::minutes(2));
    wait(lost);
    ASSERT_TRUE(lost.error);
    EXPECT_FALSE(isUnreachable(*lost.error)) << lost.error->toString();
    // The lost answer must not affect the next update, which is to meet the status fault alone.
    server->faults().clear();

    server->faults().add({.kind = standin::FaultKind::Status, .operation = u"UpdateListItems"_s, .status = 500});
    Outcome<> refused;
    update(refused);
    wait(refused);
    ASSERT_TRUE(refused.error);
    // A status of 500 is still an answer, so the server was reached and the change must not be
    // queued in its place.
    EXPECT_FALSE(isUnreachable(*refused.error));

    // With the server stopped, the connection itself fails. This is the one case of the three in
    // which the change cannot have arrived.
    server->stop();
    Outcome<> unreachable;
    update(unreachable);
    wait(unreachable);
    ASSERT_TRUE(unreachable.error);
    EXPECT_TRUE(isUnreachable(*unreachable.error)) << unreachable.error->toString();

    // What a screen of a list kept offline then does: the same change, queued.
    Outcome<> queued;
    dataManager->updateItem(stored, {{u"ows_Body"_s, u"Now with oat milk"_s}}, nullptr, queued.success(),
                            queued.failure(), offline());
    EXPECT_TRUE(queued.done && !queued.error);
    // Exactly one entry: the three failed updates queued nothing by themselves, so queueing is
    // left to the caller.
    ASSERT_EQ(queue().size(), 1);
}

// Covers the operations that act on an existing item without changing its field values. Each test
// starts with a document that is not a folder and checks the effect in the server's model, not in
// the client's copy.
class ItemOperationsTest : public WriteTestFixture
{
protected:
    void SetUp() override
    {
        WriteTestFixture::SetUp();
        documents = list(u"Shared Documents"_s);
        ASSERT_TRUE(documents);
        // The loop runs to the end but keeps the first match, since document is set from then on.
        // If the list held only folders, document would stay null and the assertion below would
        // stop the test.
        for (const KelvaneItemPtr& item : serverItems(documents))
            if (!item->isFolder && !document)
                document = item;
        ASSERT_TRUE(document);
    }

    // Empty when nobody has the document checked out. The optional tests true for any user ID, 0
    // included.
    std::optional<int> checkedOutBy()
    {
        // The pointers into the model are used inside the callback only; what leaves it is a copy.
        return server->withModel([&](standin::SiteModel& model) {
            return model.web(u"sites/team"_s)->list(u"Shared Documents"_s)->item(document->ID->toInt())->checkedOutBy;
        });
    }

    KelvaneListPtr documents;
    KelvaneItemPtr document;
};

TEST_F(ItemOperationsTest, ChecksOutAndInAndUndoesACheckOut)
{
    Outcome<bool> out;
    dataManager->checkOut(document, out.success(), out.failure());
    wait(out);
    ASSERT_FALSE(out.error) << out.error->toString();
    // Compared with true on purpose: result is an optional, and testing it alone would also pass
    // if the server had answered false.
    EXPECT_EQ(out.result, true);
    EXPECT_TRUE(checkedOutBy());

    Outcome<bool> in;
    dataManager->checkIn(document, u"Fixed the typos"_s, in.success(), in.failure());
    wait(in);
    EXPECT_EQ(in.result, true);
    EXPECT_FALSE(checkedOutBy());

    // The server says false when there was nothing to check in; that is no failure.
    Outcome<bool> again;
    dataManager->checkIn(document, {}, again.success(), again.failure());
    wait(again);
    EXPECT_FALSE(again.error);
    EXPECT_EQ(again.result, false);

    Outcome<bool> outAgain, undone;
    // undoCheckOut needs a document that is checked out, and the check-in above has released it.
    dataManager->checkOut(document, outAgain.success(), outAgain.failure());
    wait(outAgain);
    dataManager->undoCheckOut(document, undone.success(), undone.failure());
    wait(undone);
    EXPECT_EQ(undone.result, true);
    EXPECT_FALSE(checkedOutBy());
}

TEST_F(ItemOperationsTest, ACheckOutThatTheServerRefusesCarriesItsCodeAndMessage)
{
    // The account changes after SetUp, so the document was still found with the original one.
    site->userName = u"visitor"_s;
    site->password = u"Just-Looking-2"_s;
    Outcome<bool> out;
    dataManager->checkOut(document, out.success(), out.failure());
    wait(out);
    ASSERT_TRUE(out.error);
    // A refused check-out arrives as a plain HTTP status, whereas a refused update of a list item
    // carries SharePointServerError.
    EXPECT_EQ(out.error->errorID, 500);
    EXPECT_EQ(out.error->message, u"Server returned status 500"_s);
    EXPECT_FALSE(checkedOutBy());
}

TEST_F(ItemOperationsTest, ApprovesRejectsAndSetsPending)
{
    const KelvaneListPtr press = list(u"Press Releases"_s);
    const KelvaneItemPtr release = serverItem(press, u"New office in Köln"_s);
    ASSERT_TRUE(release);
    // Returns state and comment together as a copy, read afresh from the server's model on each
    // call.
    auto moderation = [&] {
        return server->withModel([&](standin::SiteModel& model) {
            const auto* item = model.web(u"sites/team"_s)->list(u"Press Releases"_s)->item(release->ID->toInt());
            return std::pair(item->moderation, item->moderationComments);
        });
    };

    Outcome<> approved;
    dataManager->approveItem(release, u"Good to go"_s, approved.success(), approved.failure());
    wait(approved);
    ASSERT_FALSE(approved.error) << approved.error->toString();
    EXPECT_EQ(moderation(), std::pair(standin::Moderation::Approved, u"Good to go"_s));

    Outcome<> rejected;
    dataManager->rejectItem(release, u"Not yet"_s, rejected.success(), rejected.failure());
    wait(rejected);
    // Each step sets a state other than the one before it, approved, rejected, then pending, so no
    // check can pass on what an earlier step left behind.
    EXPECT_EQ(moderation().first, standin::Moderation::Rejected);

    Outcome<> pending;
    dataManager->pendingItem(release, {}, pending.success(), pending.failure());
    wait(pending);
    EXPECT_EQ(moderation().first, standin::Moderation::Pending);
}

TEST_F(ItemOperationsTest, AnApprovalThatTheServerRefusesIsADataManagerErrorWithItsCode)
{
    const KelvaneListPtr press = list(u"Press Releases"_s);
    const KelvaneItemPtr release = serverItem(press, u"New office in Köln"_s);
    // The item is read before the account changes, so the approval is the first request made as
    // the visitor.
    site->userName = u"visitor"_s;
    site->password = u"Just-Looking-2"_s;

    Outcome<> approved;
    dataManager->approveItem(release, {}, approved.success(), approved.failure());
    wait(approved);
    ASSERT_TRUE(approved.error);
    // A refused approval is reported with the same code as a refused update, not with an HTTP
    // status as a check-out is.
    EXPECT_EQ(approved.error->errorID, static_cast<int>(ErrorCodeEnum::SharePointServerError));
    EXPECT_FALSE(approved.error->message.isEmpty());
}

} // namespace
} // namespace kelvane::testing
