/*
 * Saves items to a list and reads them back to check replacement, deletion and the download marks.
 * The fixture opens the store and saves a site, a root web and one list, in that order; each test
 * then adds items through saveItemCollection and reads them with all() or the pending download
 * queries. Items belong to a list, and several tests save a second list to show which calls stay
 * within one list and which reach across them.
 */
#include "StoreFixture.h"
#include "domain/context/DataManagerContext.h"

using namespace Qt::StringLiterals;

namespace kelvane {
namespace {

class StoredItemsTest : public StoreTest
{
protected:
    // The base constructor has run by now, so the store can be opened. The web must be stored
    // before the list that refers to it.
    StoredItemsTest()
    {
        store().initialize();
        web = storedRootWeb();
        list = makeList(web, u"{ITEMS}"_s);
        store().saveList(*list);
    }

    KelvaneItems all()
    {
        DataManagerContext context;
        // No stored items and an empty collection both come back as an empty list here. A test
        // that cares about the difference calls getItemCollection itself.
        return store().getItemCollection(list, nullptr, nullptr, {}, context).value_or(KelvaneItems());
    }

    QStringList ids(const KelvaneItems& items)
    {
        QStringList result;
        for (const auto& item : items)
            result << item->ID.value_or(u"-"_s);
        // Sorts as text, so that tests do not depend on the order of the rows. "10" would come
        // before "2".
        result.sort();
        return result;
    }

    KelvaneWebPtr web;
    KelvaneListPtr list;
};

TEST_F(StoredItemsTest, AnItemReadsBackWithItsAttachmentsKeysAndMark)
{
    auto item = makeItem(list, 7, u"Seven"_s, {{u"ows_Body"_s, u"Text"_s}});
    item->attachments = {std::make_shared<KelvaneAttachment>(u"a.txt"_s, u"https://example.test/a.txt"_s,
                                                             KelvaneAttachmentUpdateEnum::Add)};
    item->key3 = u"three"_s;
    item->pendingDownloads = 1;
    store().saveItemCollection({item});

    reopen();
    // The web and list are fetched again in the new run, so the item is read through records that
    // also come from the file.
    list = store().getList(store().getRootWeb(web->site), u"{ITEMS}"_s);
    const auto items = all();
    ASSERT_EQ(items.size(), 1);
    const KelvaneItem& stored = *items.first();
    EXPECT_GT(stored.rowId, 0);
    EXPECT_EQ(stored.title, u"Seven"_s);
    EXPECT_EQ(stored.uniqueId, u"{0000-7-ABC}"_s);
    EXPECT_EQ(stored.getFieldValue(u"ows_Body"_s), u"Text"_s);
    EXPECT_EQ(stored.key3, u"three"_s);
    EXPECT_EQ(stored.pendingDownloads, 1);
    ASSERT_EQ(stored.attachments.size(), 1);
    EXPECT_EQ(stored.attachments.first()->title, u"a.txt"_s);
    EXPECT_EQ(stored.attachments.first()->updateFlag, KelvaneAttachmentUpdateEnum::Add);
    // Compares pointers: the item must refer to the very list object that was passed to the read,
    // not to a copy.
    EXPECT_EQ(stored.list(), list);
}

TEST_F(StoredItemsTest, SavingAStoredItemAgainReplacesItsRow)
{
    auto first = makeItem(list, 1, u"Old"_s);
    first->pendingDownloads = -1;
    store().saveItemCollection({first});
    const int oldRow = all().first()->rowId;

    auto again = makeItem(list, 1, u"New"_s);
    // The second save writes "{0000-1-abc}" where the first wrote "{0000-1-ABC}". One row must
    // remain, so unique ids are matched without regard to case.
    again->uniqueId = again->uniqueId->toLower();
    store().saveItemCollection({again});
    const auto items = all();
    ASSERT_EQ(items.size(), 1);
    // Saving replaces the row under a new row id, so a rowId read before a save must not be used
    // after it. The mark of the old row, -1, is not carried over either.
    EXPECT_NE(items.first()->rowId, oldRow);
    EXPECT_EQ(items.first()->title, u"New"_s);
    EXPECT_EQ(items.first()->pendingDownloads, 0);
}

TEST_F(StoredItemsTest, DeletingByIdTouchesOnlyThatListsRows)
{
    auto other = makeList(web, u"{OTHER}"_s);
    store().saveList(*other);
    // The same server id in another list.
    auto elsewhere = makeItem(other, 1, u"Elsewhere"_s);
    // makeItem would give this item "{0000-1-ABC}", the same as item 1 of the first list. With its
    // own unique id, the two share only the server id.
    elsewhere->uniqueId = u"{other-1}"_s;
    store().saveItemCollection({elsewhere});
    store().saveItemCollection({makeItem(list, 1, u"One"_s), makeItem(list, 2, u"Two"_s), makeItem(list, 3, u"3"_s)});

    // An empty set of ids must delete nothing, rather than everything in the list. In the next
    // call the unknown id 999 is passed over and only item 1 goes.
    store().deleteItemCollection({}, *list);
    store().deleteItemCollection({u"1"_s, u"999"_s}, *list);
    EXPECT_EQ(ids(all()), (QStringList{u"2"_s, u"3"_s}));
    store().deleteItemsInList(*list);
    EXPECT_TRUE(all().isEmpty());
    DataManagerContext context;
    EXPECT_TRUE(store().getItemCollection(other, nullptr, nullptr, {}, context));
}

TEST_F(StoredItemsTest, DownloadMarksMoveBetweenPendingFailedAndDone)
{
    auto other = makeList(web, u"{OTHER}"_s);
    store().saveList(*other);
    // The mark is 1 for a pending download, -1 for a failed one and 0 for none left to do.
    const auto marked = [&](const KelvaneListPtr& target, int id, int mark) {
        auto item = makeItem(target, id, u"item"_s);
        item->pendingDownloads = mark;
        return item;
    };
    store().saveItemCollection({marked(list, 1, 1), marked(list, 2, -1), marked(list, 3, 0)});
    store().saveItemCollection({marked(other, 4, -1)});

    EXPECT_EQ(ids(store().getItemsWithPendingDownload(list)), QStringList{u"1"_s});
    // The second argument adds the failed items to the pending ones.
    EXPECT_EQ(ids(store().getItemsWithPendingDownload(list, true)), (QStringList{u"1"_s, u"2"_s}));
    EXPECT_TRUE(store().hasItemsWithPendingDownload(list));
    EXPECT_FALSE(store().hasItemsWithPendingDownload(other)) << "its one item failed";
    EXPECT_TRUE(store().hasItemsWithPendingDownload(other, true));

    store().updateItemPendingDownload(*store().getItemsWithPendingDownload(list).first(), 0);
    // Takes no list, so it changes every list: items 2 and 4 go from -1 to 1, while item 1, just
    // set to 0, stays done.
    store().resetAllItemPendingDownload(-1, 1);
    EXPECT_EQ(ids(store().getItemsWithPendingDownload(list)), QStringList{u"2"_s});
    EXPECT_EQ(ids(store().getItemsWithPendingDownload(other)), QStringList{u"4"_s});

    for (const auto& item : store().getItemsWithPendingDownload(list, true))
        store().updateItemPendingDownload(*item, 0);
    EXPECT_FALSE(store().hasItemsWithPendingDownload(list, true)) << "every download done";
    EXPECT_TRUE(store().hasItemsWithPendingDownload(other)) << "another list's marks are its own";
}

} // namespace
} // namespace kelvane
