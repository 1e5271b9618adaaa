/*
 * Saves sites with the webs, lists, items and queued changes below them, and checks what remains
 * after a second save, a restart, a deletion or an upgrade of the tables. Saving writes row ids
 * back into the records passed in, and the tests compare these with what later reads return.
 * storeTree gives two accounts the same addresses and list names, so their rows can be told apart
 * only by the site they belong to. Most checks follow a reopen(), so that they speak of what is in
 * the file.
 */
#include "StoreFixture.h"
#include "domain/context/DataManagerContext.h"
#include "store/key/EncryptionKeyManager.h"
#include "store/sql/SqlConnection.h"

using namespace Qt::StringLiterals;

namespace kelvane {
namespace {

/// A site at the address with a child web, a list with its settings, an item and a queued change of it, all under the
/// same names that the other site of that address uses.
struct StoredTree
{
    // The objects that were handed to the store, so they carry the row ids to compare later reads
    // with.
    KelvaneWebPtr root;
    KelvaneWebPtr child;
    KelvaneListPtr list;
};

class SitesAndWebsTest : public StoreTest
{
protected:
    SitesAndWebsTest() { store().initialize(); }

    // Saves from the top down, because each record hangs from one above it and a change is
    // accepted only for an item already stored. The account appears just in the site, the item's
    // title and the queued title; the address, web titles, list name and item id are the same for
    // every account.
    StoredTree storeTree(const QString& account)
    {
        const QString url = u"https://example.test/sites/team"_s;
        auto site = makeSite(u"Team as "_s + account, url);
        site->userName = account;
        store().insertSite(*site);
        auto root = makeWeb(KelvaneWeb::placeholder(site), u"Team"_s, url);
        store().saveWeb(*root);
        auto child = makeWeb(root, u"Projects"_s, url + u"/projects"_s);
        store().saveWebCollection({child});
        // The mark is set after the web is saved and goes in through saveWebSettings, as the
        // list's mode and order do through saveListSettings below. Fetched data and the user's
        // settings are saved by separate calls.
        child->isFavorite = true;
        store().saveWebSettings(*child);
        auto list = makeList(root, u"{TASKS}"_s);
        store().saveList(*list);
        list->syncData->syncMode = SyncModeEnum::Background;
        list->order = 3;
        store().saveListSettings(*list);
        store().saveItemCollection({makeItem(list, 1, u"Task of "_s + account)});
        // A second record for item 1, not the object saved above: the store has to recognise the
        // stored item by its ids.
        auto queued = makeItem(list, 1, u"Task of "_s + account);
        queued->updateCommand = UpdateCommandEnum::UPDATE;
        store().saveItemUpdate(*queued,
                               std::make_shared<Attributes>(Attributes{{u"ows_Title"_s, u"Edited by "_s + account}}));
        return {root, child, list};
    }

    // No collection at all gives an empty list, and a web without a title shows as "-", so a
    // missing web fails the comparison instead of ending the test.
    QStringList titles(const std::optional<KelvaneWebs>& webs)
    {
        QStringList result;
        if (webs)
            for (const auto& web : *webs)
                result << web->title.value_or(u"-"_s);
        return result;
    }
};

TEST_F(SitesAndWebsTest, SitesKeepTheirFieldsAndOrderAcrossRestarts)
{
    EXPECT_FALSE(store().getSiteCollection()) << "an empty table gives nothing, not an empty list";

    auto second = makeSite(u"Second"_s, u"https://b.example.test"_s);
    // Inserted first but ordered second, so the read below shows that the order field decides and
    // not the order of insertion.
    second->order = 2;
    second->password.reset();
    auto first = makeSite(u"First"_s, u"https://a.example.test"_s);
    first->order = 1;
    first->domain = u"CORP"_s;
    first->authMethod = ServiceAuthenticationMethodEnum::Office365;
    store().insertSite(*second);
    store().insertSite(*first);
    // insertSite marks the caller's record as stored and fills in its row id, though it was passed
    // by reference to the plain object.
    EXPECT_TRUE(second->isStored());
    EXPECT_NE(first->rowId, second->rowId);

    reopen();
    const auto sites = store().getSiteCollection();
    ASSERT_TRUE(sites);
    ASSERT_EQ(sites->size(), 2);
    const KelvaneSite& a = *sites->at(0);
    EXPECT_EQ(a.title, u"First"_s);
    EXPECT_EQ(a.rowId, first->rowId);
    EXPECT_EQ(a.url, u"https://a.example.test"_s);
    EXPECT_EQ(a.domain, u"CORP"_s);
    EXPECT_EQ(a.userName, u"jane"_s);
    EXPECT_EQ(a.password, u"Ünïcode-secret"_s);
    EXPECT_EQ(a.authMethod, ServiceAuthenticationMethodEnum::Office365);
    EXPECT_EQ(sites->at(1)->password, u""_s) << "no password reads back as the empty text";

    // The copy keeps the row id of the site it was read from, and the new title turns up in that
    // site's place.
    KelvaneSite changed = a;
    changed.title = u"Renamed"_s;
    store().updateSite(changed);
    EXPECT_EQ(store().getSiteCollection()->at(0)->title, u"Renamed"_s);
}

TEST_F(SitesAndWebsTest, SavingAFetchedWebKeepsTheStoredRowAndSettings)
{
    auto site = makeSite(u"Site"_s, u"https://example.test"_s);
    store().insertSite(*site);
    EXPECT_FALSE(store().getRootWeb(site));
    // Neither a row id nor an address is given, so there is nothing to look for and the result is
    // empty, not an arbitrary web.
    EXPECT_FALSE(store().getWeb(nullptr, 0, std::nullopt));

    auto root = makeWeb(KelvaneWeb::placeholder(site), u"Root"_s, u"https://example.test"_s);
    store().saveWeb(*root);
    root->order = 4;
    root->isFavorite = true;
    store().saveWebSettings(*root);

    // Stands for the same web fetched again: it has the known address but no row id, order or mark
    // of its own.
    auto fetched = makeWeb(KelvaneWeb::placeholder(site), u"Root again"_s, u"https://example.test"_s);
    store().saveWeb(*fetched);
    // saveWeb finds the older row by its address and copies the row id, order and mark into the
    // fetched record, while the new title goes into the store. Without this, each refresh would
    // wipe the user's settings.
    EXPECT_EQ(fetched->rowId, root->rowId);
    EXPECT_EQ(fetched->order, 4);
    EXPECT_TRUE(fetched->isFavorite);

    reopen();
    const auto stored = store().getRootWeb(site);
    ASSERT_TRUE(stored);
    EXPECT_TRUE(stored->isRoot);
    // A root web was saved under a placeholder parent and reads back with -1 as its parent row.
    EXPECT_EQ(stored->webRowId, -1);
    EXPECT_EQ(stored->title, u"Root again"_s);
    // The web is attached to the site object passed to getRootWeb, not to a new copy of it.
    EXPECT_EQ(stored->site, site);
    EXPECT_TRUE(stored->isFavorite);
    // With 0 for the row id, the address alone finds the web.
    EXPECT_EQ(store().getWeb(nullptr, 0, u"https://example.test"_s)->rowId, root->rowId);
}

TEST_F(SitesAndWebsTest, ChildWebsComeByTitleAndAnAddressMovesAWeb)
{
    const auto root = storedRootWeb(u"https://example.test"_s);
    auto zulu = makeWeb(root, u"Zulu"_s, u"https://example.test/z"_s);
    auto alpha = makeWeb(root, u"Alpha"_s, u"https://example.test/a"_s);
    // Zulu is saved first, so the order read back comes from the titles.
    store().saveWebCollection({zulu, alpha});
    EXPECT_EQ(titles(store().getWebCollection(root)), (QStringList{u"Alpha"_s, u"Zulu"_s}));
    EXPECT_EQ(store().getWebCollection(root)->first()->parentWeb(), root);

    // The same address under another parent replaces the older row.
    auto moved = makeWeb(alpha, u"Zulu moved"_s, u"https://example.test/z"_s);
    store().saveWeb(*moved);
    // A move makes a new row instead of updating the old one, so the row id still held by the zulu
    // record no longer leads to a stored web.
    EXPECT_NE(moved->rowId, zulu->rowId);
    EXPECT_EQ(titles(store().getWebCollection(root)), QStringList{u"Alpha"_s});
    EXPECT_EQ(titles(store().getWebCollection(alpha)), QStringList{u"Zulu moved"_s});
}

TEST_F(SitesAndWebsTest, MarkingAnUnsavedWebAsFavoriteKeepsTheMark)
{
    const auto root = storedRootWeb(u"https://example.test"_s);
    auto child = makeWeb(root, u"Child"_s, u"https://example.test/c"_s);
    store().saveWeb(*child);
    // Gives the stored row an order that the unsaved record below does not know.
    child->order = 3;
    store().saveWebSettings(*child);

    // A record fetched anew has no row id; the person marks it.
    auto fetched = makeWeb(root, u"Child"_s, u"https://example.test/c"_s);
    fetched->isFavorite = true;
    store().saveWebSettings(*fetched);
    // Without a row id the web is matched by its address, and the id of the stored row is written
    // back.
    EXPECT_EQ(fetched->rowId, child->rowId);

    const auto stored = store().getWeb(root, child->rowId);
    EXPECT_TRUE(stored->isFavorite);
    // The mark is added to the stored settings; the order 3 is not overwritten by the fresh
    // record's own value.
    EXPECT_EQ(stored->order, 3);
}

TEST_F(SitesAndWebsTest, DeletingASiteTakesItsTreeAndLeavesUsersAndGroups)
{
    const auto root = storedRootWeb(u"https://example.test"_s);
    const auto site = root->site;
    auto child = makeWeb(root, u"Child"_s, u"https://example.test/c"_s);
    // Two levels below the root, with a list, an item and a queued change under it, so a deletion
    // that reached only the root's direct children would be noticed.
    auto grandchild = makeWeb(child, u"Grandchild"_s, u"https://example.test/c/g"_s);
    store().saveWebCollection({child});
    store().saveWeb(*grandchild);
    store().saveWebSettings(*grandchild);
    auto deepList = makeList(grandchild, u"{DEEP}"_s);
    store().saveList(*deepList);
    store().saveItemCollection({makeItem(deepList, 1, u"Deep"_s)});
    auto queued = makeItem(deepList, 1, u"Deep"_s);
    queued->updateCommand = UpdateCommandEnum::UPDATE;
    store().saveItemUpdate(*queued, {});
    // Users belong to the web's data but are expected to outlive it, as the last checks show.
    auto user = std::make_shared<KelvaneUser>();
    user->ID = u"7"_s;
    user->inWeb = true;
    store().saveUserCollection(*grandchild, UsersAndGroupsScopeEnum::Web, nullptr, {user});

    // An unrelated site stays whole.
    const auto other = storedRootWeb(u"https://other.example.test"_s);
    auto otherList = makeList(other, u"{OTHER}"_s);
    store().saveList(*otherList);

    // Proves that there was an entry to lose; otherwise the empty queue after the deletion would
    // say nothing.
    ASSERT_EQ(store().getPendingUpdatesForList(deepList).size(), 1);
    store().deleteSite(*site);
    reopen();
    // The one left is the unrelated site.
    EXPECT_EQ(store().getSiteCollection()->size(), 1);
    EXPECT_FALSE(store().getRootWeb(site));
    // Asks by row id without a parent, so a grandchild left behind after its parents were deleted
    // would still be found.
    EXPECT_FALSE(store().getWeb(nullptr, grandchild->rowId));
    EXPECT_FALSE(store().getList(grandchild, u"{DEEP}"_s));
    EXPECT_TRUE(store().getPendingUpdatesForList(deepList).isEmpty());
    EXPECT_TRUE(store().getItemsWithPendingDownload(deepList, true).isEmpty());
    // The users saved for the deleted grandchild can still be read through the record held in
    // memory.
    EXPECT_TRUE(store().getUserCollection(*grandchild, UsersAndGroupsScopeEnum::Web));
    EXPECT_TRUE(store().getList(other, u"{OTHER}"_s));
}

TEST_F(SitesAndWebsTest, TwoSitesOfOneAddressEachKeepTheirOwnTree)
{
    const StoredTree anna = storeTree(u"anna"_s);
    const StoredTree john = storeTree(u"john"_s);
    // The second account's save must not replace the first one's rows, although address and list
    // name are equal.
    EXPECT_NE(anna.root->rowId, john.root->rowId);
    EXPECT_NE(anna.list->rowId, john.list->rowId);

    // Runs once both trees are stored, so anna's is checked after john's has been saved under the
    // same names.
    for (const StoredTree* tree : {&anna, &john}) {
        const auto root = store().getRootWeb(tree->root->site);
        ASSERT_TRUE(root);
        EXPECT_EQ(root->rowId, tree->root->rowId);
        EXPECT_EQ(titles(store().getWebCollection(root)), QStringList{u"Projects"_s}) << "each shows its sub-sites";
        const auto list = store().getList(root, u"{TASKS}"_s);
        ASSERT_TRUE(list);
        EXPECT_EQ(list->rowId, tree->list->rowId);
        // Both accounts queued a change of the same item, yet each list shows one entry: the queue
        // tells them apart by list, and the title below shows whose it is.
        ASSERT_EQ(store().getPendingUpdatesForList(list).size(), 1);
        EXPECT_EQ(store().getPendingUpdatesForList(list).first()->updateAttributes->value(u"ows_Title"_s),
                  u"Edited by "_s + *tree->root->site->userName);
        EXPECT_EQ(store().getItemsWithPendingDownload(list, true).size(), 0);
        DataManagerContext context;
        const auto items = store().getItemCollection(list, {}, {}, {}, context);
        ASSERT_TRUE(items);
        EXPECT_EQ(items->first()->title, u"Task of "_s + *tree->root->site->userName);
    }

    // A send of john's change takes his entry alone off the queue.
    const KelvaneItemPtr johns = store().getPendingUpdatesForList(john.list).first();
    // The attempt number read with the entry is passed along, since a deletion with any other
    // number would be refused.
    EXPECT_TRUE(store().deleteItemUpdate(john.list, *johns->uniqueId, johns->updateAttempt));
    EXPECT_EQ(store().getPendingUpdatesForList(anna.list).size(), 1);

    // Deleting one account's site must leave the rows of the other, which bear the same names. The
    // checks go down anna's tree from the web to the items, settings and queue included.
    store().deleteSite(*john.root->site);
    reopen();
    const auto root = store().getRootWeb(anna.root->site);
    ASSERT_TRUE(root);
    const auto children = store().getWebCollection(root);
    ASSERT_TRUE(children);
    EXPECT_TRUE(children->first()->isFavorite) << "the favourite stays";
    const auto list = store().getList(root, u"{TASKS}"_s);
    ASSERT_TRUE(list);
    EXPECT_EQ(list->order, 3);
    EXPECT_EQ(list->syncData->syncMode, SyncModeEnum::Background);
    EXPECT_EQ(store().getPendingUpdatesForList(list).size(), 1) << "the queued edit stays";
    DataManagerContext context;
    EXPECT_TRUE(store().getItemCollection(list, {}, {}, {}, context)) << "the offline items stay";
}

// The tables that the previous version of the store made, where an address, a list's name and an item's unique id
// were unique in the whole file, and the columns that it wrote.
const std::pair<QString, QString> previousTables[] = {
    {uR"(CREATE TABLE Webs (serial integer PRIMARY KEY AUTOINCREMENT, title Varchar(255),
        url Varchar(255) DEFAULT NULL UNIQUE ON CONFLICT REPLACE, key1 VARCHAR(255), key2 VARCHAR(255),
        key3 VARCHAR(255), key4 VARCHAR(255), key5 VARCHAR(255), attributes BLOB, siteRowId integer,
        webRowId integer))"_s,
     u"serial, title, url, key1, key2, key3, key4, key5, attributes, siteRowId, webRowId"_s},
    {uR"(CREATE TABLE Lists (serial integer PRIMARY KEY AUTOINCREMENT,
        name Varchar(38) DEFAULT NULL UNIQUE ON CONFLICT REPLACE, title Varchar(255), url Varchar(255),
        key1 VARCHAR(255), key2 VARCHAR(255), key3 VARCHAR(255), key4 VARCHAR(255), key5 VARCHAR(255),
        attributes BLOB, fields BLOB, views BLOB, contentTypes BLOB, webRowId integer))"_s,
     u"serial, name, title, url, key1, key2, key3, key4, key5, attributes, fields, views, contentTypes, webRowId"_s},
    {uR"(CREATE TABLE Items (serial integer PRIMARY KEY AUTOINCREMENT, id Varchar(255) DEFAULT NULL,
        uniqueId Varchar(38) DEFAULT NULL UNIQUE ON CONFLICT REPLACE, title VARCHAR(255), folder Varchar(512),
        attributes BLOB DEFAULT NULL, listRowId integer, attachments BLOB DEFAULT NULL, key1 Varchar(255),
        key2 Varchar(255), key3 Varchar(255), key4 Varchar(255), key5 Varchar(255),
        order1 Varchar(255) DEFAULT NULL, order2 Varchar(255) DEFAULT NULL, order3 Varchar(255) DEFAULT NULL,
        order4 Varchar(255), order5 Varchar(255), isFolder integer DEFAULT 0, pendingDownloads integer DEFAULT 0))"_s,
     u"serial, id, uniqueId, title, folder, attributes, listRowId, attachments, key1, key2, key3, key4, key5, "
     "order1, order2, order3, order4, order5, isFolder, pendingDownloads"_s},
    {uR"(CREATE TABLE ItemUpdates (iu_uniqueId Varchar(38) PRIMARY KEY,
        iu_listName Varchar(38), iu_updateCommand INTEGER, iu_updateAttributes BLOB, iu_attachments BLOB,
        iu_updateState INTEGER, iu_message Varchar(1000) DEFAULT NULL, iu_folder Varchar(255),
        iu_date Double DEFAULT NULL, iu_updateAttempt INTEGER, iu_updateVersion Varchar(10)))"_s,
     u"iu_uniqueId, iu_listName, iu_updateCommand, iu_updateAttributes, iu_attachments, iu_updateState, iu_message, "
     "iu_folder, iu_date, iu_updateAttempt, iu_updateVersion"_s},
};

TEST_F(SitesAndWebsTest, AStoreOfThePreviousVersionOpensWithEachRowUnderItsSite)
{
    const StoredTree anna = storeTree(u"anna"_s);
    // This site has an address and a list name of its own because the older tables allow each only
    // once in the file. Two equal ones would replace each other while the rows are copied below.
    const auto other = storedRootWeb(u"https://other.example.test"_s);
    auto otherList = makeList(other, u"{OTHER}"_s);
    store().saveList(*otherList);

    // The same rows in the tables of the previous version, whose web row ids had gone up to 50.
    scope.restart();
    {
        // The store was initialised without a password, so the key is asked for without one too.
        const auto key = EncryptionKeyManager::instance().getEncryptionKey(std::nullopt);
        auto file = SqlConnection::open(storageFile(u"Database30.sqlite3"_s), *key, SqlConnection::Mode::Existing);
        for (const auto& [create, columns] : previousTables) {
            // The third word of the statement is the table's name: "CREATE TABLE Webs (..." gives
            // "Webs".
            const QString table = create.section(u' ', 2, 2);
            // The current table is moved aside first, since the statement that follows creates one
            // of the same name.
            file->execute(u"ALTER TABLE "_s + table + u" RENAME TO Current"_s);
            file->execute(create);
            // Columns are named on both sides, so their order in the two tables does not matter.
            // The serial is among them, which keeps each row's id and with it the links between
            // rows.
            file->execute(u"INSERT INTO "_s + table + u" ("_s + columns + u") SELECT "_s + columns
                          + u" FROM Current"_s);
            // Has to go before the next round, which uses the name Current again.
            file->execute(u"DROP TABLE Current"_s);
        }
        // SQLite adds a table's line to sqlite_sequence at its first insert, so this works only
        // after the rows are copied; earlier it would update nothing.
        file->execute(u"UPDATE sqlite_sequence SET seq = 50 WHERE name = 'Webs'"_s);
        // Sets the version kept in the file to 0, SQLite's value for a new file, so that the older
        // tables do not stand under the current store's number.
        file->execute(u"PRAGMA user_version = 0"_s);
    }
    store().initialize();

    const auto root = store().getRootWeb(anna.root->site);
    ASSERT_TRUE(root);
    // The upgrade keeps row ids, so records that were saved before it still match.
    EXPECT_EQ(root->rowId, anna.root->rowId);
    EXPECT_EQ(titles(store().getWebCollection(root)), QStringList{u"Projects"_s});
    EXPECT_TRUE(store().getList(other, u"{OTHER}"_s));

    // Now a second account on the first address takes nothing from it.
    const StoredTree john = storeTree(u"john"_s);
    // Only three webs were stored before this tree, so an id above 50 can come only from the
    // sequence, which the upgrade has to carry over to the new table.
    EXPECT_GT(john.root->rowId, 50) << "a row id is never given out again";
    // Deletes the second account again to show that, after the upgrade too, two sites of one
    // address do not share rows.
    store().deleteSite(*john.root->site);
    reopen();
    const auto list = store().getList(store().getRootWeb(anna.root->site), u"{TASKS}"_s);
    ASSERT_TRUE(list);
    EXPECT_EQ(list->rowId, anna.list->rowId);
    EXPECT_EQ(list->order, 3);
    // The older ItemUpdates table holds just the list's name and no row id, so finding the entry
    // here shows that the upgrade tied it to anna's list.
    ASSERT_EQ(store().getPendingUpdatesForList(list).size(), 1);
    EXPECT_EQ(store().getPendingUpdatesForList(list).first()->updateAttributes->value(u"ows_Title"_s),
              u"Edited by anna"_s);
    EXPECT_TRUE(store().getWebCollection(store().getRootWeb(anna.root->site))->first()->isFavorite);
    DataManagerContext context;
    const auto items = store().getItemCollection(list, {}, {}, {}, context);
    ASSERT_TRUE(items);
    EXPECT_EQ(items->first()->title, u"Task of anna"_s);
}

TEST_F(SitesAndWebsTest, ReplacingASiteGivesItANewRowAndNoStoredTree)
{
    const auto root = storedRootWeb(u"https://example.test"_s);
    // A copy, so that root->site keeps the old row id and can be used for the lookup at the end.
    KelvaneSite site = *root->site;
    const double oldRowId = site.rowId;
    site.userName = u"john"_s;
    store().replaceSite(site);
    // replaceSite writes the id of the new row into the record passed in.
    EXPECT_NE(site.rowId, oldRowId);
    const auto sites = store().getSiteCollection();
    // The old row is gone; the site has not been added beside it.
    ASSERT_EQ(sites->size(), 1);
    EXPECT_EQ(sites->first()->userName, u"john"_s);
    // Asked with the old site record: the root web stored for jane is removed together with her
    // row.
    EXPECT_FALSE(store().getRootWeb(root->site));
}

} // namespace
} // namespace kelvane
