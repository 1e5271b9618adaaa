/*
 * Saves lists and items in a store and reads them back a page at a time, checking sort order, page
 * limits, folder limits, search and the effect of later changes. A read takes a list, an optional
 * view and folder, search texts and a DataManagerContext that carries the page position. A
 * negative position asks for the first page, and after a read it says that no page follows; 0
 * means that the first page has been read. Items mostly bear their sort value or their number as
 * title, so comparing titles checks both which rows came and in what order.
 */
#include "StoreFixture.h"
#include "domain/context/DataManagerContext.h"
#include "store/StoreFile.h"

#include <QSet>

using namespace Qt::StringLiterals;

namespace kelvane {
namespace {

class ItemPagesTest : public StoreTest
{
protected:
    ItemPagesTest()
    {
        store().initialize();
        web = storedRootWeb();
    }

    KelvaneListPtr storedList(const QString& name, const QStringList& fields, const QStringList& orderBy,
                              const Attributes& extra = {})
    {
        auto list = makeList(web, name, fields, orderBy);
        // The extra attributes go in before the save, so the stored record carries them too.
        for (auto it = extra.begin(); it != extra.end(); ++it)
            list->attributes->insert(it.key(), it.value());
        store().saveList(*list);
        return list;
    }

    // No page at all and an empty page both give an empty list. Tests that need the difference
    // look at the optional itself.
    static QStringList titles(const std::optional<KelvaneItems>& items)
    {
        QStringList result;
        if (items)
            for (const auto& item : *items)
                result << item->title.value_or(u"-"_s);
        return result;
    }

    KelvaneWebPtr web;
};

// One sort order and its outcome. The field reads name, colon, type; the entry starts with 1 for
// ascending or 0 for descending, followed by the field's name. The values are saved in the order
// given and double as titles, so the expected list can be compared with the titles read.
struct SortCase
{
    const char* name;
    QString field;
    QString entry;
    QStringList values;
    QStringList expected;
};

TEST_F(ItemPagesTest, EachFieldTypeSortsByWhatItHolds)
{
    // The values are chosen so that a wrong sort key gives another order. As numbers 9 precedes
    // 10, as text 10 precedes 9. Sorted by id, the lookup values would start with alpha, and with
    // case respected Zeta would precede alpha. Comparing whole user values as text would put
    // 12;#Zed before 3;#Amy, and ignoring the type prefix of a calculated number would put 10.5
    // before 9.
    const SortCase cases[] = {
        {"numbers", u"Num:Number"_s, u"1;#Num"_s, {u"10"_s, u"9"_s, u"2.5"_s}, {u"2.5"_s, u"9"_s, u"10"_s}},
        {"numbers down", u"Num:Number"_s, u"0;#Num"_s, {u"9"_s, u"10"_s, u"2.5"_s}, {u"10"_s, u"9"_s, u"2.5"_s}},
        {"currency", u"Price:Currency"_s, u"1;#Price"_s, {u"100"_s, u"20"_s}, {u"20"_s, u"100"_s}},
        {"text",
         u"Txt:Text"_s,
         u"1;#Txt"_s,
         {u"9"_s, u"10"_s, u"banana"_s, u"Apple"_s},
         {u"10"_s, u"9"_s, u"Apple"_s, u"banana"_s}},
        {"lookup labels",
         u"Look:Lookup"_s,
         u"1;#Look"_s,
         {u"3;#Zeta"_s, u"1;#alpha"_s, u"2;#10 Mid"_s},
         {u"2;#10 Mid"_s, u"1;#alpha"_s, u"3;#Zeta"_s}},
        {"people by name", u"Who:User"_s, u"1;#Who"_s, {u"12;#Zed"_s, u"3;#Amy"_s}, {u"3;#Amy"_s, u"12;#Zed"_s}},
        // A blank sorts before the ",#" that ends an expanded name: the key must be the name alone.
        {"expanded people by name",
         u"Who:User"_s,
         u"1;#Who"_s,
         {u"4;#Ann Lee,#i:0#.w|x\\ann.lee,#ann.lee@x,#,#Ann Lee"_s, u"3;#Ann,#i:0#.w|x\\ann,#ann@x,#,#Ann"_s},
         {u"3;#Ann,#i:0#.w|x\\ann,#ann@x,#,#Ann"_s, u"4;#Ann Lee,#i:0#.w|x\\ann.lee,#ann.lee@x,#,#Ann Lee"_s}},
        {"choices as text", u"Pick:Choice"_s, u"1;#Pick"_s, {u"9 Low"_s, u"10 High"_s}, {u"10 High"_s, u"9 Low"_s}},
        {"dates by the moment",
         u"When:DateTime"_s,
         u"1;#When"_s,
         {u"2014-01-05 10:00:00"_s, u"2013-12-31 23:00:00"_s, u"2014-01-05 09:00:00"_s},
         {u"2013-12-31 23:00:00"_s, u"2014-01-05 09:00:00"_s, u"2014-01-05 10:00:00"_s}},
        {"calculated numbers",
         u"Calc:Calculated:Number"_s,
         u"1;#Calc"_s,
         {u"float;#10.5"_s, u"float;#9"_s},
         {u"float;#9"_s, u"float;#10.5"_s}},
        {"calculated text",
         u"Calc:Calculated:Text"_s,
         u"1;#Calc"_s,
         {u"string;#b"_s, u"string;#a"_s},
         {u"string;#a"_s, u"string;#b"_s}},
        {"unknown field keeps saving order", u"Num:Number"_s, u"1;#Missing"_s, {u"b"_s, u"a"_s}, {u"b"_s, u"a"_s}},
    };
    int n = 0;
    for (const SortCase& c : cases) {
        // A calculated field has three parts, as in Calc:Calculated:Number; the first alone names
        // the attribute, here ows_Calc.
        const QString name = c.field.section(u':', 0, 0);
        // The counter gives each case its own list, and the item ids below follow it: the first
        // case uses 100, 101 and 102, the second starts at 200.
        const auto list = storedList(u"{SORT-%1}"_s.arg(++n), {c.field}, {c.entry});
        KelvaneItems items;
        for (const QString& value : c.values)
            items << makeItem(list, n * 100 + int(items.size()), value, {{u"ows_"_s + name, value}});
        store().saveItemCollection(items);
        // Reading moves the position in the context, so a new one is needed for each case to start
        // at the first page.
        DataManagerContext context;
        EXPECT_EQ(titles(store().getItemCollection(list, nullptr, nullptr, {}, context)), c.expected) << c.name;
    }
}

TEST_F(ItemPagesTest, FoldersComeFirstAndTiesKeepRowOrderAcrossPages)
{
    auto list = storedList(u"{PAGES}"_s, {u"Num:Number"_s}, {u"1;#Num"_s});
    // With 50 rows a page, the 120 rows make pages of 50, 50 and 20.
    list->syncData->rowLimit = 50;
    KelvaneItems items;
    // All these rows have the same sort value, so only the order in which they were saved can
    // decide between them.
    for (int i = 0; i < 119; ++i)
        items << makeItem(list, i + 1, u"item %1"_s.arg(i), {{u"ows_Num"_s, u"5"_s}});
    // Saved last and with the highest number, the folder would end the list if the sort value
    // alone counted. Its FSObjType of 1 has to put it first.
    items << makeItem(
        list, 500, u"folder"_s,
        {{u"ows_Num"_s, u"99"_s}, {u"ows_FSObjType"_s, u"500;#1"_s}, {u"ows_FileLeafRef"_s, u"500;#folder"_s}});
    store().saveItemCollection(items);

    DataManagerContext context;
    QStringList seen;
    QList<int> positions;
    while (const auto page = store().getItemCollection(list, nullptr, nullptr, {}, context)) {
        seen << titles(page);
        positions << context.currentPage();
        // A negative position also means the start, so reading on with this context would return
        // the first page again and the loop would not end.
        if (context.currentPage() < 0)
            break;
    }
    // After the first page the position is 0, after the second 1, and after the third, which has
    // no successor, -1.
    EXPECT_EQ(positions, (QList<int>{0, 1, -1}));
    // Fatal, because the loop below reads up to index 119.
    ASSERT_EQ(seen.size(), 120);
    EXPECT_EQ(seen.first(), u"folder"_s);
    EXPECT_EQ(QSet<QString>(seen.begin(), seen.end()).size(), 120) << "no row twice";
    for (int i = 0; i < 119; ++i)
        EXPECT_EQ(seen.at(i + 1), u"item %1"_s.arg(i));
}

TEST_F(ItemPagesTest, APageEndsWhereTheFolderEnds)
{
    // RootFolder is what limits a read without a folder argument to the items directly in the
    // list's root.
    auto list = storedList(u"{FOLDERS}"_s, {}, {}, {{u"RootFolder"_s, u"/Lists/L"_s}});
    KelvaneItems items;
    for (int i = 0; i < 50; ++i)
        items << makeItem(list, i + 1, u"root %1"_s.arg(i));
    for (int i = 0; i < 30; ++i)
        items << makeItem(list, 100 + i, u"sub %1"_s.arg(i), {{u"ows_FileRef"_s, u"1;#Lists/L/Sub/%1_.000"_s.arg(i)}});
    // This item is not among those saved. It is passed to the read to name the folder, so 80 rows
    // are stored in all.
    auto folder = makeItem(list, 900, u"Sub"_s, {{u"ows_FileRef"_s, u"900;#Lists/L/Sub"_s}});
    store().saveItemCollection(items);

    DataManagerContext root;
    EXPECT_EQ(store().getItemCollection(list, nullptr, nullptr, {}, root)->size(), 50);
    // The page is exactly full, yet nothing follows it: a full page alone must not be taken as a
    // sign of another one.
    EXPECT_EQ(root.currentPage(), -1) << "the rows of the sub-folder make no next page here";

    DataManagerContext sub;
    EXPECT_EQ(store().getItemCollection(list, nullptr, folder, {}, sub)->size(), 30);
    EXPECT_EQ(sub.currentPage(), -1);

    // Without a root folder, every folder's items are read.
    list->attributes->remove(u"RootFolder"_s);
    // The attribute is removed from the object in memory, and the read goes by that object. Now 80
    // rows qualify, so the page holds 50 and position 0 announces the other 30.
    DataManagerContext all;
    EXPECT_EQ(store().getItemCollection(list, nullptr, nullptr, {}, all)->size(), 50);
    EXPECT_EQ(all.currentPage(), 0);
}

TEST_F(ItemPagesTest, TheSearchTextIsAValueNotSql)
{
    auto list = storedList(u"{SEARCH}"_s, {}, {});
    store().saveItemCollection({makeItem(list, 1, u"Rates 50% off"_s), makeItem(list, 2, u"O'Brien's notes"_s),
                                makeItem(list, 3, u"Plain"_s)});
    const auto search = [&](const QString& text) {
        DataManagerContext context;
        return titles(store().getItemCollection(list, nullptr, nullptr, {{u"Default"_s, text}}, context));
    };
    // The percent sign matches any text, including the sign itself and what follows; just one
    // title contains 50.
    EXPECT_EQ(search(u"50%"_s), QStringList{u"Rates 50% off"_s});
    // The match ignores case, and the apostrophe must not end the text in the query.
    EXPECT_EQ(search(u"o'brien"_s), QStringList{u"O'Brien's notes"_s});
    // Taken as a value this text occurs in no title; taken as part of the query it could have
    // matched all the rows.
    EXPECT_EQ(search(u"') OR 1=1 --"_s), QStringList());
    EXPECT_EQ(search(u"%"_s).size(), 3) << "the percent sign stays a wildcard";

    DataManagerContext context;
    // A position other than the starting one is set, so that a reset by the fruitless read would
    // show.
    context.setCurrentPage(4);
    EXPECT_FALSE(store().getItemCollection(list, nullptr, nullptr, {{u"Default"_s, u"nothing"_s}}, context));
    EXPECT_EQ(context.currentPage(), 4) << "a read that finds nothing moves nothing";
}

TEST_F(ItemPagesTest, PagesFollowEveryChangeOfTheStoredRows)
{
    // Pages after the first come from the order that the first read; each change below must show on the next page.
    auto list = storedList(u"{FRESH}"_s, {u"Num:Number"_s}, {u"1;#Num"_s});
    list->syncData->rowLimit = 10;
    // The id says which row is replaced on saving, while the number decides where it sorts and is
    // also its title.
    const auto item = [&](int id, int number) {
        return makeItem(list, id, QString::number(number), {{u"ows_Num"_s, QString::number(number)}});
    };
    KelvaneItems items;
    for (int i = 1; i <= 30; ++i)
        items << item(i, i);
    store().saveItemCollection(items);
    auto down = std::make_shared<KelvaneView>();
    down->name = u"{DOWN}"_s;
    down->orderBy = QStringList{u"0;#Num"_s};
    // The view is added to the list in memory; passing it to a read replaces the ascending order
    // by the descending one.
    list->views->append(down);
    // The argument is the last page already read: -1 gives the first page, 0 the second, 1 the
    // third. Each call has a new context, so only the store can carry an order from one call to
    // the next.
    const auto page = [&](int after, const KelvaneViewPtr& view = nullptr) {
        DataManagerContext context;
        context.setCurrentPage(after);
        return titles(store().getItemCollection(list, view, nullptr, {}, context));
    };
    const auto numbers = [](int from, int to, QList<int> skipped = {}) {
        QStringList result;
        for (int n = from; n <= to; ++n)
            if (!skipped.contains(n))
                result << QString::number(n);
        return result;
    };

    EXPECT_EQ(page(-1), numbers(1, 10));
    store().saveItemCollection({item(31, 0)});
    // The new 0 moves the others down by one place, so the second page holds 10 to 19 instead of
    // 11 to 20.
    EXPECT_EQ(page(0), numbers(10, 19)) << "a synchronised row that sorts first";
    store().saveItemCollection({item(5, 40)});
    // Row 5 now carries 40 and leaves a gap near the front. The sequence is 0 to 4, 6 to 30, 40,
    // so the third page starts at 21 and 40 falls alone on the fourth.
    EXPECT_EQ(page(1), numbers(21, 30)) << "a row whose new values sort it last";
    EXPECT_EQ(page(2), QStringList{u"40"_s});
    store().deleteItemCollection({u"7"_s}, *list);
    // With 5 and 7 gone from the front, place 20 holds 22, and 40 moves up to end the third page.
    EXPECT_EQ(page(1), numbers(22, 30) << u"40"_s) << "a deleted row";
    QStringList downwards = numbers(22, 30);
    std::reverse(downwards.begin(), downwards.end());
    EXPECT_EQ(page(-1, down), QStringList{u"40"_s} << downwards) << "another view's order";
    EXPECT_EQ(page(0), numbers(12, 21)) << "the sync view's order again";

    // A second connection to the same database. The store under test has no part in this deletion,
    // so it cannot rely on its own writes to learn that a remembered order is out of date.
    StoreFile other;
    other.open(std::nullopt);
    other.connection().prepare(u"DELETE FROM Items WHERE id = '12'"_s).run();
    EXPECT_EQ(page(0), numbers(13, 22)) << "a row deleted through another connection";

    EXPECT_THROW(store().inTransaction([&] {
        store().saveItemCollection({item(50, -1)});
        // Inside the transaction the uncommitted row must already be visible. This read may leave
        // an order behind that includes it, which the rollback has to undo.
        EXPECT_EQ(page(-1).value(0), u"-1"_s);
        // The exception must pass out of inTransaction(), both to cause the rollback and to
        // satisfy the expectation around it.
        throw std::runtime_error("undone");
    }),
                 std::runtime_error);
    EXPECT_EQ(page(-1).value(0), u"0"_s) << "a row written in a transaction that was rolled back";
}

TEST_F(ItemPagesTest, AListReadsOnlyItsOwnRowsWhereverTheyLieInTheTable)
{
    // Rows of a list lie together in the table, or among a few of another list's, or every other one of them: each
    // list's pages hold its own rows alone, all of them, in order.
    auto together = storedList(u"{TOGETHER}"_s, {u"Num:Number"_s}, {u"1;#Num"_s});
    auto among = storedList(u"{AMONG}"_s, {u"Num:Number"_s}, {u"1;#Num"_s});
    auto alternate = storedList(u"{ALTERNATE}"_s, {u"Num:Number"_s}, {u"1;#Num"_s});
    // One hundred rows a page are enough for the largest of the lists, which has 40, so a single
    // read returns a whole list.
    for (const auto& list : {together, among, alternate})
        list->syncData->rowLimit = 100;
    const auto item = [](const KelvaneListPtr& list, int id, int number) {
        return makeItem(list, id, QString::number(number), {{u"ows_Num"_s, QString::number(number)}});
    };
    // One row per save fixes where rows lie in the table by the order of the calls. Since the
    // number is 100 minus the id, the sort order is the reverse of the saving order, and rows
    // returned merely as they lie would fail.
    const auto save = [&](const KelvaneListPtr& list, int id) {
        store().saveItemCollection({item(list, id, 100 - id)});
    };
    for (int id = 1; id <= 20; ++id)
        save(together, id);
    // After five rows of one list comes a single row of the other, with ids 105, 110, 115 and 120.
    for (int id = 1; id <= 20; ++id) {
        save(among, id);
        if (id % 5 == 0)
            save(alternate, 100 + id);
    }
    // Here the two lists take turns row by row. The list that began as one block thereby gets a
    // second, scattered part with ids 101 to 120.
    for (int id = 1; id <= 20; ++id) {
        save(alternate, id);
        save(together, 100 + id);
    }
    const auto all = [&](const KelvaneListPtr& list) {
        DataManagerContext context;
        context.setCurrentPage(-1);
        return titles(store().getItemCollection(list, nullptr, nullptr, {}, context));
    };
    const auto numbers = [](const QList<int>& ids) {
        QList<int> values;
        for (const int id : ids)
            values << 100 - id;
        // Sorted as numbers before they become text, because ids above 100 give negative values:
        // 105 gives -5 and 120 gives -20, which must come first.
        std::sort(values.begin(), values.end());
        QStringList result;
        for (const int value : values)
            result << QString::number(value);
        return result;
    };
    QList<int> first20;
    for (int id = 1; id <= 20; ++id)
        first20 << id;
    EXPECT_EQ(all(among), numbers(first20));
    EXPECT_EQ(all(alternate), numbers(first20 + QList<int>{105, 110, 115, 120}));
    QList<int> togetherIds = first20;
    for (int id = 101; id <= 120; ++id)
        togetherIds << id;
    EXPECT_EQ(all(together), numbers(togetherIds));
}

} // namespace
} // namespace kelvane
