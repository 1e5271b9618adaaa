/*
 * Saves lists through the store and reads them back to check what is kept, replaced, filtered,
 * reset and deleted. Two kinds of list are used: full ones with fields and views from makeList(),
 * and bare ones with attributes alone. Several tests change an object in memory and then save only
 * a part of it, so the expectations show which call writes what. Reopening the store before a read
 * makes sure that the values come from the stored data and not from objects still in memory.
 */
#include "StoreFixture.h"
#include "domain/context/DataManagerContext.h"
#include "domain/fields/KelvaneField.h"

using namespace Qt::StringLiterals;

namespace kelvane {
namespace {

class ListsTest : public StoreTest
{
protected:
    ListsTest() { store().initialize(); }

    // A collection that is absent gives an empty list of names, and a list without a name appears
    // as a dash.
    QStringList names(const std::optional<KelvaneLists>& lists)
    {
        QStringList result;
        if (lists)
            for (const auto& list : *lists)
                result << list->name.value_or(u"-"_s);
        return result;
    }

    /// The list as a list collection brings it: attributes alone.
    static KelvaneListPtr bare(const KelvaneWebPtr& web, const QString& name, const QString& title)
    {
        return std::make_shared<KelvaneList>(
            std::make_shared<Attributes>(Attributes{{u"Name"_s, name}, {u"Title"_s, title}}), web);
    }
};

TEST_F(ListsTest, AListKeepsItsDefinitionAndSettingsAcrossRestarts)
{
    const auto web = storedRootWeb();
    auto list = makeList(web, u"{L1}"_s, {u"Num:Number"_s}, {u"1;#Num"_s});
    list->syncData->syncMode = SyncModeEnum::Background;
    list->syncData->currentChangeToken = u"token"_s;
    list->key2 = u"k2"_s;
    store().saveList(*list);
    // The row id is set on the object by the save, so callers need not read the list back to learn
    // it.
    EXPECT_GT(list->rowId, 0);

    // From here on the list has to be rebuilt from storage, including its fields, the view named
    // {SYNC} and the synchronisation settings.
    reopen();
    const auto stored = store().getList(web, u"{L1}"_s);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->rowId, list->rowId);
    EXPECT_EQ(stored->title, u"List {L1}"_s);
    EXPECT_TRUE(stored->isFullLoaded());
    ASSERT_TRUE(stored->getField(u"Num"_s));
    EXPECT_EQ(stored->getField(u"Num"_s)->type, u"Number"_s);
    EXPECT_EQ(stored->getView(u"{SYNC}"_s)->orderBy, QStringList{u"1;#Num"_s});
    EXPECT_EQ(stored->syncData->currentChangeToken, u"token"_s);
    EXPECT_EQ(stored->key2, u"k2"_s);
    // The list refers to the web object passed to the read, not to another copy of it.
    EXPECT_EQ(stored->web(), web);
    EXPECT_FALSE(store().getList(web, u"{NONE}"_s));
}

TEST_F(ListsTest, AListFromACollectionLeavesTheStoredDefinition)
{
    const auto web = storedRootWeb();
    auto full = makeList(web, u"{L1}"_s, {u"Num:Number"_s});
    store().saveList(*full);

    auto fromCollection = bare(web, u"{L1}"_s, u"New title"_s);
    // Ties the bare list to the row already stored, so the save concerns that list and not a new
    // one of the same name.
    fromCollection->rowId = full->rowId;
    fromCollection->key1 = u"from the collection"_s;
    store().saveListCollection({fromCollection});

    const auto stored = store().getList(web, u"{L1}"_s);
    EXPECT_EQ(stored->key1, u"from the collection"_s);
    // The bare list brought a new title, but the stored attributes stay, and with them the title;
    // key1 is written all the same.
    EXPECT_EQ(stored->title, u"List {L1}"_s) << "the record takes its title from the stored attributes";
    EXPECT_TRUE(stored->isFullLoaded());
    EXPECT_TRUE(stored->getField(u"Num"_s));
}

TEST_F(ListsTest, ListsComeByOrderThenTitleAndSynchronisingReadsBackgroundListsOnly)
{
    const auto web = storedRootWeb();
    auto b = bare(web, u"{B}"_s, u"Beta"_s);
    auto a = bare(web, u"{A}"_s, u"Alpha"_s);
    auto c = bare(web, u"{C}"_s, u"Gamma"_s);
    // Saved as Beta, Alpha, Gamma, so an answer in saving order would not meet the expectation.
    store().saveListCollection({b, a, c});
    // An order of -1 puts Gamma first although its title is the last. Alpha and Beta have no order
    // set here and fall back on their titles.
    c->order = -1;
    b->syncData->syncMode = SyncModeEnum::Background;
    store().saveListSettings(*c);
    store().saveListSettings(*b);
    EXPECT_EQ(names(store().getListCollection(web)), (QStringList{u"{C}"_s, u"{A}"_s, u"{B}"_s}));

    DataManagerContext synchronizing;
    // The flag in the context narrows the same call to lists in background mode, and Beta is the
    // only one of them.
    synchronizing.setSynchronizing(true);
    EXPECT_EQ(names(store().getListCollection(web, &synchronizing)), QStringList{u"{B}"_s});

    const auto both = store().getWebAndListCollection(web);
    ASSERT_TRUE(both);
    EXPECT_EQ(both->size(), 3);
    auto empty = makeWeb(web, u"Empty"_s, u"https://example.test/e"_s);
    store().saveWeb(*empty);
    // A web that is stored but has no lists gives no value rather than an empty collection.
    EXPECT_FALSE(store().getWebAndListCollection(empty));
}

TEST_F(ListsTest, ANameTakesTheRowOfAnEarlierListOfThatName)
{
    const auto web = storedRootWeb();
    auto first = bare(web, u"{SAME}"_s, u"First"_s);
    store().saveList(*first);
    // This object has no row id from an earlier save, only the same name. The save must drop the
    // earlier row and make a new one; otherwise two lists would share a name.
    auto second = bare(web, u"{SAME}"_s, u"Second"_s);
    store().saveList(*second);
    EXPECT_NE(second->rowId, first->rowId);
    EXPECT_EQ(names(store().getListCollection(web)), QStringList{u"{SAME}"_s});
    EXPECT_EQ(store().getList(web, u"{SAME}"_s)->title, u"Second"_s);
}

TEST_F(ListsTest, SettingsAndResetsOfAListReachItsItemsAndQueue)
{
    const auto web = storedRootWeb();
    auto list = makeList(web, u"{L1}"_s);
    list->syncData->syncMode = SyncModeEnum::Background;
    store().saveList(*list);
    auto item = makeItem(list, 1, u"One"_s);
    item->pendingDownloads = 1;
    store().saveItemCollection({item});
    // The item is first stored as an ordinary row and then queued as a pending update, so that the
    // reset below has both a row and a queue entry to remove.
    item->updateCommand = UpdateCommandEnum::UPDATE;
    store().saveItemUpdate(*item, {});

    // The item still counts one pending download; just the list's mode changes, and that alone
    // must hide it from the query.
    list->syncData->syncMode = SyncModeEnum::Browsed;
    store().saveListSettings(*list);
    EXPECT_TRUE(store().getItemsWithPendingDownload(list, true).isEmpty())
        << "only lists kept in the background wait for downloads";

    // These values are set on the object right before the reset and not saved on their own, so
    // reading the list back shows whether the reset wrote cleared ones.
    list->syncData->currentChangeToken = u"a"_s;
    list->syncData->nextChangeToken = u"b"_s;
    list->syncData->syncState = SyncListStateEnum::FullSync;
    list->syncData->syncDate = QDateTime::currentDateTimeUtc();
    store().resetListData(*list);
    reopen();
    const auto stored = store().getList(web, u"{L1}"_s);
    ASSERT_TRUE(stored);
    // A reset keeps the definition: the list is still fully loaded, while its synchronisation
    // state, items and queued updates are gone.
    EXPECT_TRUE(stored->isFullLoaded());
    EXPECT_EQ(stored->syncData->syncState, SyncListStateEnum::NoSync);
    EXPECT_FALSE(stored->syncData->currentChangeToken);
    EXPECT_FALSE(stored->syncData->nextChangeToken);
    EXPECT_FALSE(stored->syncData->syncDate);
    DataManagerContext context;
    EXPECT_FALSE(store().getItemCollection(stored, nullptr, nullptr, {}, context));
    EXPECT_TRUE(store().getPendingUpdatesForList(stored).isEmpty());

    // Unlike the reset, this removes the list itself, so looking it up by name finds nothing.
    store().deleteList(*stored);
    EXPECT_FALSE(store().getList(web, u"{L1}"_s));
}

} // namespace
} // namespace kelvane
