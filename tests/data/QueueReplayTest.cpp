// Sending queued offline changes with forceItemUpdate: the version test, the states an entry moves through, and the
// attempt counter that keeps a newer change from being lost.

#include "WriteTestFixture.h"
#include "store/DataAdapter.h"

using namespace Qt::StringLiterals;

namespace kelvane::testing {
namespace {

// A typical test here queues a change with an offline context, sends it with forceItemUpdate and
// then checks three places: the outcome given to the callbacks, the value on the server and the
// entry left in the queue.
class QueueReplayTest : public WriteTestFixture
{
protected:
    void SetUp() override
    {
        // The base fixture goes first because list() and storedItem() below are its helpers.
        WriteTestFixture::SetUp();
        announcements = list(u"Announcements"_s);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can
        // dereference announcements and coffee without checking them again.
        ASSERT_TRUE(announcements);
        coffee = storedItem(announcements, u"New coffee machine"_s);
        ASSERT_TRUE(coffee);
    }

    /// Queues a change of the coffee machine's body, as the editor saves it offline.
    void queueUpdate(const KelvaneItemPtr& item, const QString& body)
    {
        // There is no wait here: an offline save has to report back before updateItem returns. The
        // ASSERT leaves just this helper, so after a failure the calling test still runs on.
        Outcome<> queued;
        dataManager->updateItem(item, {{u"ows_Body"_s, body}}, nullptr, queued.success(), queued.failure(), offline());
        ASSERT_TRUE(queued.done && !queued.error);
    }

    // Asks the store again on every call, so a test sees the state after the latest send. Null
    // means that nothing is queued under this id.
    KelvaneItemPtr entry(const QString& uniqueId)
    {
        return DataAdapter::getInstance().getPendingUpdate(announcements, uniqueId);
    }

    // Waits for the answer and hands back the whole outcome. A refusal is a text saying why the
    // entry was not completed, while an error describes a failed request; the tests rely on the
    // two being kept apart.
    Outcome<> send(const QString& uniqueId, bool ignoreConflicts = false)
    {
        Outcome<> sent;
        dataManager->forceItemUpdate(announcements, uniqueId, sent.success(), sent.refused(), ignoreConflicts);
        wait(sent);
        return sent;
    }

    // Reads the server's value and not the stored one. A missing item or field gives an empty
    // string, so a comparison with the expected text fails instead of dereferencing an empty
    // optional.
    QString body() { return serverValue(u"Announcements"_s, u"New coffee machine"_s, u"Body"_s).value_or(QString()); }

    KelvaneListPtr announcements;
    KelvaneItemPtr coffee;
};

TEST_F(QueueReplayTest, AQueuedUpdateIsSentAndLeavesTheQueue)
{
    queueUpdate(coffee, u"Now with oat milk"_s);
    const Outcome<> sent = send(*coffee->uniqueId);
    EXPECT_TRUE(sent.result);
    EXPECT_FALSE(sent.refusal);
    EXPECT_FALSE(sent.error);
    EXPECT_EQ(body(), u"Now with oat milk"_s);
    EXPECT_FALSE(entry(*coffee->uniqueId));
}

TEST_F(QueueReplayTest, AQueuedNewItemIsCreatedInItsFolderAndAQueuedDeleteIsSent)
{
    const KelvaneItemPtr created = newItem(announcements);
    Attributes values{{u"ows_Title"_s, u"Written on the train"_s}};
    // No callbacks are passed, so the entry looked up next is the proof that the item was queued.
    // It is found under the id the new item has before the server has seen it.
    dataManager->addItem(created, values, {}, {}, {}, offline());
    ASSERT_TRUE(entry(*created->uniqueId));
    EXPECT_TRUE(send(*created->uniqueId).result);
    EXPECT_EQ(serverValue(u"Announcements"_s, u"Written on the train"_s, u"Title"_s), u"Written on the train"_s);
    EXPECT_FALSE(entry(*created->uniqueId));

    // The newest write is the one that created the item. Its body must name the list's root folder
    // with a leading slash, compared as UTF-8 bytes because the record keeps the raw request.
    const auto batch = server->record().operations(u"UpdateListItems"_s).back().body;
    EXPECT_TRUE(batch.contains(("RootFolder=\"/" + announcements->rootFolder() + u'"').toUtf8()))
        << batch.toStdString();

    dataManager->deleteItem(coffee, {}, {}, offline());
    EXPECT_TRUE(send(*coffee->uniqueId).result);
    EXPECT_FALSE(serverValue(u"Announcements"_s, u"New coffee machine"_s, u"Title"_s));
    EXPECT_FALSE(entry(*coffee->uniqueId));
}

TEST_F(QueueReplayTest, AChangeOfAnItemThatMovedOnTheServerConflictsAndChangesNothingThere)
{
    // The refusal text quotes this version. If it is 3, the single change on the server makes it
    // 4, and the text ends in "Local version: 3, remote: 4".
    const QString version = coffee->hiddenVersion().value();
    queueUpdate(coffee, u"Now with oat milk"_s);
    changeOnServer(u"Announcements"_s, u"New coffee machine"_s, u"Body"_s, u"Broken again"_s);
    // Counted just before the send, so the equal count further down shows that the conflict was
    // found without any write going out.
    const std::size_t writes = requests(u"UpdateListItems"_s);

    const Outcome<> sent = send(*coffee->uniqueId);
    ASSERT_TRUE(sent.refusal);
    const QString remote = QString::number(version.toInt() + 1);
    EXPECT_EQ(*sent.refusal,
              u"Force update found version conflict. Local version: "_s + version + u", remote: "_s + remote);
    EXPECT_EQ(body(), u"Broken again"_s);
    EXPECT_EQ(requests(u"UpdateListItems"_s), writes);

    const KelvaneItemPtr conflicted = entry(*coffee->uniqueId);
    ASSERT_TRUE(conflicted);
    EXPECT_EQ(conflicted->updateState, UpdateStateEnum::CONFLICTED);
    EXPECT_EQ(conflicted->updateMessage, u"ItemUpdateConflictError"_s);

    // It stays until someone decides: a plain send is refused, one that ignores the conflict goes through.
    const Outcome<> again = send(*coffee->uniqueId);
    EXPECT_EQ(again.refusal, u"Pending item can not be sent at this moment"_s);
    EXPECT_TRUE(send(*coffee->uniqueId, true).result);
    EXPECT_EQ(body(), u"Now with oat milk"_s);
}

TEST_F(QueueReplayTest, AnUpdateTheServerAlreadyHoldsIsDoneAndNotAConflict)
{
    // The answer to an earlier send was lost after the server had applied it.
    queueUpdate(coffee, u"Now with oat milk"_s);
    // This helper raises the item's version just as in the conflict test, so the version alone
    // would look like a conflict. The equal body is what lets the entry count as done, without a
    // second write.
    changeOnServer(u"Announcements"_s, u"New coffee machine"_s, u"Body"_s, u"Now with oat milk"_s);
    const std::size_t writes = requests(u"UpdateListItems"_s);

    const Outcome<> sent = send(*coffee->uniqueId);
    EXPECT_TRUE(sent.result);
    EXPECT_FALSE(sent.refusal);
    EXPECT_FALSE(entry(*coffee->uniqueId));
    EXPECT_EQ(requests(u"UpdateListItems"_s), writes);
}

// A server since 2013 gives a person back with login and e-mail after the name: a change of a person that it
// already holds is still seen as held.
TEST_F(QueueReplayTest, AChangeOfAPersonTheServerAlreadyHoldsIsDoneWhenItExpandsPeople)
{
    // Switched on before the list and the item are read, so that everything this test reads comes
    // from a server that expands people.
    server->withModel([](standin::SiteModel& model) { model.expandedPeople = true; });
    const KelvaneListPtr fieldTypes = list(u"All Field Types"_s);
    ASSERT_TRUE(fieldTypes);
    const KelvaneItemPtr item = storedItem(fieldTypes, u"Nothing set"_s);
    ASSERT_TRUE(item);
    // The value is borrowed from an item that has a person set. The check for an empty value
    // matters, since without a person the comparison under test would not take place.
    const QString person = serverValue(u"All Field Types"_s, u"Every value set"_s, u"Person"_s).value_or(QString());
    ASSERT_FALSE(person.isEmpty());
    Outcome<> queued;
    // queueUpdate and send are tied to the body field and to the announcements, so this test
    // spells out both steps for its own list.
    dataManager->updateItem(item, {{u"ows_Person"_s, person}}, nullptr, queued.success(), queued.failure(), offline());
    ASSERT_TRUE(queued.done && !queued.error);
    changeOnServer(u"All Field Types"_s, u"Nothing set"_s, u"Person"_s, person);
    const std::size_t writes = requests(u"UpdateListItems"_s);

    Outcome<> sent;
    dataManager->forceItemUpdate(fieldTypes, *item->uniqueId, sent.success(), sent.refused(), false);
    wait(sent);
    EXPECT_TRUE(sent.result);
    EXPECT_FALSE(sent.refusal) << sent.refusal.value_or(QString()).toStdString();
    EXPECT_FALSE(DataAdapter::getInstance().getPendingUpdate(fieldTypes, *item->uniqueId));
    EXPECT_EQ(requests(u"UpdateListItems"_s), writes);
}

TEST_F(QueueReplayTest, AChangeOfAnItemGoneFromTheServerIsMarkedDeleted)
{
    queueUpdate(coffee, u"Now with oat milk"_s);
    // With the original gone there is no version to compare. The entry is marked and kept, not
    // dropped, so the user's text is still in the queue.
    deleteOnServer(u"Announcements"_s, u"New coffee machine"_s);

    const Outcome<> sent = send(*coffee->uniqueId);
    EXPECT_EQ(sent.refusal, u"The original item could not be found on server"_s);
    const KelvaneItemPtr gone = entry(*coffee->uniqueId);
    ASSERT_TRUE(gone);
    EXPECT_EQ(gone->updateState, UpdateStateEnum::DELETED);
    EXPECT_EQ(gone->updateMessage, u"ItemUpdateOriginalItemError"_s);
}

TEST_F(QueueReplayTest, NothingQueuedIsRefusedWithoutAsking)
{
    // Counts requests of every kind, so even a mere look at the item on the server would show up.
    const std::size_t before = server->record().size();
    const Outcome<> sent = send(u"{00000000-0000-0000-0000-000000000000}"_s);
    EXPECT_EQ(sent.refusal, u"Pending item not found"_s);
    EXPECT_EQ(server->record().size(), before);
}

TEST_F(QueueReplayTest, AFailedSendLeavesTheEntryToBeSentAgain)
{
    queueUpdate(coffee, u"Now with oat milk"_s);
    const int attempt = entry(*coffee->uniqueId)->updateAttempt;
    // The fault hits just the write, so the version test before it still gets its answer. It is
    // used up by one request, which is why the second send at the end succeeds.
    server->faults().add(
        {.kind = standin::FaultKind::Status, .operation = u"UpdateListItems"_s, .status = 503, .body = "busy"});

    const Outcome<> sent = send(*coffee->uniqueId);
    ASSERT_TRUE(sent.error);
    EXPECT_EQ(sent.error->errorID, 503);
    const KelvaneItemPtr waiting = entry(*coffee->uniqueId);
    ASSERT_TRUE(waiting);
    // The entry has to return to this state, because a plain send refuses one that is marked as
    // conflicted. The attempt counter goes up by one even though the send failed.
    EXPECT_EQ(waiting->updateState, UpdateStateEnum::NOT_PROCESSED);
    EXPECT_EQ(waiting->updateAttempt, attempt + 1);
    EXPECT_EQ(waiting->updateMessage, sent.error->message);

    EXPECT_TRUE(send(*coffee->uniqueId).result);
    EXPECT_EQ(body(), u"Now with oat milk"_s);
}

TEST_F(QueueReplayTest, AnUnreachableServerLeavesTheEntryToBeSentAgain)
{
    queueUpdate(coffee, u"Now with oat milk"_s);
    const int attempt = entry(*coffee->uniqueId)->updateAttempt;
    server->stop();

    const Outcome<> sent = send(*coffee->uniqueId);
    ASSERT_TRUE(sent.error);
    // A server that can't be reached gives an error and not a refusal, and the entry ends up as
    // after a 503: waiting, with one more attempt counted and the error's message kept.
    EXPECT_EQ(sent.error->message, u"IO_ERROR"_s);
    const KelvaneItemPtr waiting = entry(*coffee->uniqueId);
    ASSERT_TRUE(waiting);
    EXPECT_EQ(waiting->updateState, UpdateStateEnum::NOT_PROCESSED);
    EXPECT_EQ(waiting->updateAttempt, attempt + 1);
    EXPECT_EQ(waiting->updateMessage, u"IO_ERROR"_s);
}

TEST_F(QueueReplayTest, AChangeQueuedWhileTheOlderOneIsSentStaysQueued)
{
    queueUpdate(coffee, u"First thought"_s);
    Outcome<> sent;
    dataManager->forceItemUpdate(announcements, *coffee->uniqueId, sent.success(), sent.refused());
    // The first send must still be under way here, otherwise the second save would not overlap
    // with it and the test would prove nothing.
    ASSERT_FALSE(sent.done);

    // The editor saves again from the entry as it is shown now, in the middle of the send.
    const KelvaneItemPtr shown = entry(*coffee->uniqueId)->cloneForEdit();
    queueUpdate(shown, u"Second thought"_s);

    wait(sent);
    // The server did apply the first text, but the entry it belonged to has been replaced. The
    // send therefore reports a refusal and leaves the newer entry alone; removing it by id alone
    // would lose the second text.
    EXPECT_EQ(sent.refusal, u"Server response is ok, but the local pending update wasn't found"_s);
    EXPECT_EQ(body(), u"First thought"_s);
    const KelvaneItemPtr newer = entry(*coffee->uniqueId);
    ASSERT_TRUE(newer);
    EXPECT_EQ(newer->updateState, UpdateStateEnum::NOT_PROCESSED);
    EXPECT_EQ(newer->updateAttributes->value(u"ows_Body"_s), u"Second thought"_s);
}

} // namespace
} // namespace kelvane::testing
