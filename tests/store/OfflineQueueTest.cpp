/*
 * Tests the queue of item changes made offline, through the store's own calls. A saved list with
 * one saved item is the starting point; change() builds a record with a command, saveItemUpdate
 * queues it, and getPendingUpdate or getPendingUpdatesForList read it back. Later state changes
 * and removals have to name the attempt number that the entry holds at that moment. Dates come
 * from the scope's clock, which tests move by hand, and reopen() shows what an entry looks like
 * after a restart.
 */
#include "StoreFixture.h"
#include "base/errors/ErrorBase.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace kelvane {
namespace {

class OfflineQueueTest : public StoreTest
{
protected:
    OfflineQueueTest()
    {
        // The item has to be in the store before a test runs, because an UPDATE or DELETE of an
        // item that the store does not hold is refused.
        store().initialize();
        list = makeList(storedRootWeb(), u"{QUEUE}"_s);
        store().saveList(*list);
        stored = makeItem(list, 1, u"Stored"_s, {{u"ows_Body"_s, u"stored body"_s}});
        store().saveItemCollection({stored});
    }

    // Works on a clone, so that one stored item can be the base of several changes in a test. A
    // null item gives a blank record without a unique id, as a NEW_ITEM needs.
    KelvaneItemPtr change(UpdateCommandEnum command, const KelvaneItemPtr& item)
    {
        auto edited = item ? item->cloneForEdit() : std::make_shared<KelvaneItem>(nullptr, list);
        edited->setList(list);
        edited->updateCommand = command;
        return edited;
    }

    static AttributesPtr values(const QString& title)
    {
        return std::make_shared<Attributes>(Attributes{{u"ows_Title"_s, title}});
    }

    KelvaneListPtr list;
    KelvaneItemPtr stored;
};

TEST_F(OfflineQueueTest, ANewItemGetsAnIdOfItsOwnAndCarriesItsValues)
{
    auto added = change(UpdateCommandEnum::NEW_ITEM, nullptr);
    store().saveItemUpdate(*added, values(u"Fresh"_s));
    // The id is made while saving and written back into the record passed in; the test needs it to
    // find the entry later.
    ASSERT_TRUE(added->uniqueId);
    EXPECT_TRUE(added->uniqueId->startsWith(u'+'));
    // The plus sign and 36 further characters.
    EXPECT_EQ(added->uniqueId->size(), 37);
    EXPECT_EQ(added->updateDate, scope.clock().now());

    reopen();
    const auto pending = store().getPendingUpdate(list, *added->uniqueId);
    ASSERT_TRUE(pending);
    EXPECT_EQ(pending->uniqueId, added->uniqueId);
    EXPECT_EQ(pending->title, u"Fresh"_s) << "an item only the queue knows takes the change's values";
    EXPECT_EQ(pending->updateCommand, UpdateCommandEnum::NEW_ITEM);
    EXPECT_EQ(pending->updateAttributes->value(u"ows_Title"_s), u"Fresh"_s);
    EXPECT_EQ(pending->updateDate, scope.clock().now());
    EXPECT_EQ(pending->rowId, 0);
}

TEST_F(OfflineQueueTest, OnlyStoredItemsCanBeChangedOffline)
{
    // Built in memory and never saved, so its id 99 matches nothing in the store.
    auto unknown = makeItem(list, 99, u"Never synchronised"_s);
    for (const auto command : {UpdateCommandEnum::UPDATE, UpdateCommandEnum::DELETE}) {
        auto edited = change(command, unknown);
        try {
            store().saveItemUpdate(*edited, values(u"x"_s));
            ADD_FAILURE() << "queued an item the store does not hold";
        } catch (const ErrorBase& error) {
            EXPECT_TRUE(error.is(ErrorCodeEnum::ItemNotSynchronized));
            EXPECT_EQ(error.message, u"Item has not been synchronized. It can't be edited offline"_s);
        }
    }
    // The refusal leaves nothing behind: neither of the two attempts may have written an entry
    // before throwing.
    EXPECT_TRUE(store().getPendingUpdatesForList(list).isEmpty());
}

TEST_F(OfflineQueueTest, ASecondChangeReplacesTheFirstAndKeepsTheStoredItem)
{
    // Both changes are clones of the same item and so share its unique id, under which the queue
    // keeps a single entry.
    auto first = change(UpdateCommandEnum::UPDATE, stored);
    store().saveItemUpdate(*first, values(u"First"_s));
    // Without this step both changes would bear the same date, and the date check below could not
    // tell which one was kept.
    scope.clock().advance(5s);
    auto second = change(UpdateCommandEnum::DELETE, stored);
    second->updateAttempt = 3;
    second->updateVersion = u"4"_s;
    store().saveItemUpdate(*second, nullptr);

    const auto queue = store().getPendingUpdatesForList(list);
    ASSERT_EQ(queue.size(), 1);
    const KelvaneItem& entry = *queue.first();
    EXPECT_EQ(entry.updateCommand, UpdateCommandEnum::DELETE);
    // The second change had no attributes, so the first one's title is gone and not merged in.
    EXPECT_FALSE(entry.updateAttributes);
    EXPECT_EQ(entry.updateAttempt, 3);
    EXPECT_EQ(entry.updateVersion, u"4"_s);
    EXPECT_EQ(entry.updateDate, scope.clock().now());
    EXPECT_EQ(entry.getFieldValue(u"ows_Body"_s), u"stored body"_s) << "the stored item's values, not the change's";
}

TEST_F(OfflineQueueTest, TheQueueRunsOldestFirstThenByCommand)
{
    // Queued before the NEW_ITEM at the same clock time, yet expected after it: on equal dates the
    // command decides, not the order of saving.
    auto update = change(UpdateCommandEnum::UPDATE, stored);
    store().saveItemUpdate(*update, values(u"u"_s));
    auto added = change(UpdateCommandEnum::NEW_ITEM, nullptr);
    store().saveItemUpdate(*added, values(u"n"_s));
    // One millisecond is enough to put the last NEW_ITEM behind the UPDATE, since the date
    // outranks the command.
    scope.clock().advance(1ms);
    auto later = change(UpdateCommandEnum::NEW_ITEM, nullptr);
    store().saveItemUpdate(*later, values(u"later"_s));

    QList<UpdateCommandEnum> commands;
    for (const auto& entry : store().getPendingUpdatesForList(list))
        commands << entry->updateCommand;
    EXPECT_EQ(commands,
              (QList<UpdateCommandEnum>{UpdateCommandEnum::NEW_ITEM, UpdateCommandEnum::UPDATE,
                                        UpdateCommandEnum::NEW_ITEM}));
    auto other = makeList(list->web(), u"{EMPTY}"_s);
    EXPECT_TRUE(store().getPendingUpdatesForList(other).isEmpty());
}

TEST_F(OfflineQueueTest, GuardedChangesApplyOnlyAtTheAttemptRead)
{
    auto update = change(UpdateCommandEnum::UPDATE, stored);
    update->updateMessage = u"earlier"_s;
    store().saveItemUpdate(*update, values(u"u"_s));
    const QString id = *update->uniqueId;
    const QString otherCase = id.toLower();
    // If the id had no capital letters, the checks on case below would prove nothing.
    ASSERT_NE(otherCase, id);

    // The entry is at attempt 0, so a caller that says 5 changes nothing and gets false.
    EXPECT_FALSE(store().updatePendingItemState(list, id, 5, UpdateStateEnum::ATTEMPTED));
    // This call finds the entry in either case, unlike the reads and deletions further down.
    EXPECT_TRUE(store().updatePendingItemState(list, otherCase, 0, UpdateStateEnum::LOCKED));
    auto entry = store().getPendingUpdate(list, id);
    EXPECT_EQ(entry->updateState, UpdateStateEnum::LOCKED);
    EXPECT_EQ(entry->updateMessage, u"earlier"_s) << "a null message keeps the stored one";
    EXPECT_EQ(entry->updateAttempt, 0) << "-1 keeps the stored attempt";

    // Moves the attempt from 0 to 1. From here on a caller still holding 0 is out of date, as the
    // deletion with 0 shows.
    EXPECT_TRUE(
        store().updatePendingItemState(list, id, 0, UpdateStateEnum::CONFLICTED, u"ItemUpdateConflictError"_s, 1));
    entry = store().getPendingUpdate(list, id);
    EXPECT_EQ(entry->updateMessage, u"ItemUpdateConflictError"_s);
    EXPECT_EQ(entry->updateAttempt, 1);

    EXPECT_FALSE(store().getPendingUpdate(list, otherCase)) << "reads need the stored case";
    EXPECT_FALSE(store().deleteItemUpdate(list, otherCase, 1));
    EXPECT_FALSE(store().deleteItemUpdate(list, id, 0));
    EXPECT_TRUE(store().deleteItemUpdate(list, id, 1));
    EXPECT_FALSE(store().getPendingUpdate(list, id));
}

TEST_F(OfflineQueueTest, AChangeLeftBeingSentWaitsAgainAfterARestart)
{
    auto update = change(UpdateCommandEnum::UPDATE, stored);
    store().saveItemUpdate(*update, values(u"u"_s));
    auto conflicted = change(UpdateCommandEnum::NEW_ITEM, nullptr);
    store().saveItemUpdate(*conflicted, values(u"c"_s));
    ASSERT_TRUE(store().updatePendingItemState(list, *update->uniqueId, 0, UpdateStateEnum::ATTEMPTED, u""_s, 1));
    ASSERT_TRUE(store().updatePendingItemState(list, *conflicted->uniqueId, 0, UpdateStateEnum::CONFLICTED));

    // Opening turns ATTEMPTED back into NOT_PROCESSED but keeps the attempt count of 1; CONFLICTED
    // is left as it was.
    reopen();
    EXPECT_EQ(store().getPendingUpdate(list, *update->uniqueId)->updateState, UpdateStateEnum::NOT_PROCESSED);
    EXPECT_EQ(store().getPendingUpdate(list, *update->uniqueId)->updateAttempt, 1);
    EXPECT_EQ(store().getPendingUpdate(list, *conflicted->uniqueId)->updateState, UpdateStateEnum::CONFLICTED);
}

} // namespace
} // namespace kelvane
