// How long sorted pages of stored lists take to come back as items: the first and the last page of a 5,000-item
// list beside the bare SQL query for the first page on the same warm file; the next page while paging through a
// 50,000-item list beside the same at 5,000; and opening the 50,000-item list, its first page read cold, beside a
// bare scan of all its rows.

#include "BenchScope.h"
#include "Benchmark.h"
#include "domain/context/DataManagerContext.h"
#include "domain/storage/Backend.h"
#include "store/DataAdapter.h"
#include "store/StoreFile.h"
#include "store/tables/ItemsTable.h"

#include <algorithm>
#include <vector>

namespace kelvane::bench {
namespace {

constexpr int smallCount = 5000;
constexpr int largeCount = 50000;
constexpr int pageSize = 50;

KelvaneWebPtr storedWeb(DataAdapter& store)
{
    auto site = std::make_shared<KelvaneSite>(QStringLiteral("Bench"), QStringLiteral("https://bench.test/sites/a"));
    store.insertSite(*site);
    auto web = std::make_shared<KelvaneWeb>(
        std::make_shared<Attributes>(Attributes{{QStringLiteral("Url"), *site->url}}), KelvaneWeb::placeholder(site));
    store.saveWeb(*web);
    return web;
}

KelvaneListPtr storedList(DataAdapter& store, const KelvaneWebPtr& web, const QString& name, int itemCount)
{
    auto list = std::make_shared<KelvaneList>(
        std::make_shared<Attributes>(Attributes{{QStringLiteral("Name"), name},
                                                {QStringLiteral("Title"), QStringLiteral("Bench")},
                                                {QStringLiteral("ServerTemplate"), QStringLiteral("100")}}),
        web);
    KelvaneFields fields;
    for (const auto& [name, type] : {std::pair{u"Title"_qs, u"Text"_qs},
                                     {u"Status"_qs, u"Choice"_qs},
                                     {u"Hours"_qs, u"Number"_qs},
                                     {u"DueDate"_qs, u"DateTime"_qs}})
        fields.append(std::make_shared<KelvaneField>(
            std::make_shared<Attributes>(Attributes{{QStringLiteral("Name"), name}, {QStringLiteral("Type"), type}})));
    list->setFields(fields);
    auto view = std::make_shared<KelvaneView>();
    view->name = QStringLiteral("{VIEW}");
    view->isDefaultView = true;
    view->fieldNames = QStringList{QStringLiteral("Title"), QStringLiteral("Status"), QStringLiteral("Hours")};
    view->orderBy = QStringList{QStringLiteral("1;#Title")};
    list->views = KelvaneViews{view};
    list->contentTypes = KelvaneContentTypes{std::make_shared<KelvaneContentType>()};
    list->syncData->syncView = view->name;
    store.saveList(*list);

    // Saved a thousand at a time, as synchronisation pages bring them.
    KelvaneItems items;
    for (int id = 1; id <= itemCount; ++id) {
        const QString n = QString::number(id);
        // Titles in an order that is not the ids', so that the sort has work to do; unique ids apart from the other
        // list's.
        const QString title = QStringLiteral("Task %1").arg((id * 7919) % itemCount, 5, 10, QLatin1Char('0'));
        auto attributes = std::make_shared<Attributes>(Attributes{
            {QStringLiteral("ows_ID"), n},
            {QStringLiteral("ows_Title"), title},
            {QStringLiteral("ows_UniqueId"),
             n
                 + QStringLiteral(";#{5D3F0A11-0000-4000-8000-%1}")
                       .arg(qint64(itemCount) * 100000 + id, 12, 10, QLatin1Char('0'))},
            {QStringLiteral("ows_FileRef"), n + QStringLiteral(";#sites/a/Lists/Bench/") + n + QStringLiteral("_.000")},
            {QStringLiteral("ows_FSObjType"), n + QStringLiteral(";#0")},
            {QStringLiteral("ows_Created"), QStringLiteral("2014-09-07T21:20:25Z")},
            {QStringLiteral("ows_Modified"), QStringLiteral("2015-01-02T08:00:00Z")},
            {QStringLiteral("ows_Author"), QStringLiteral("12;#CORP\\jane.doe")},
            {QStringLiteral("ows_Editor"), QStringLiteral("13;#CORP\\john.roe")},
            {QStringLiteral("ows_Status"), QStringLiteral("In Progress")},
            {QStringLiteral("ows_Hours"), QStringLiteral("13.0000000000000")},
            {QStringLiteral("ows_DueDate"), QStringLiteral("2015-03-01 17:00:00")},
            {QStringLiteral("ows_owshiddenversion"), QStringLiteral("3")},
            {QStringLiteral("ows_Body"),
             QStringLiteral("<div>Notes that an item of a team's task list carries with it, "
                            "a sentence or two of them.</div>")},
        });
        items.append(std::make_shared<KelvaneItem>(attributes, list));
        if (items.size() == 1000 || id == itemCount) {
            store.saveItemCollection(items);
            items.clear();
        }
    }
    return list;
}

std::vector<Figure> run()
{
    const BenchScope scope;
    Backend::init();
    DataAdapter& store = DataAdapter::getInstance();
    store.initialize();
    const KelvaneWebPtr web = storedWeb(store);
    const KelvaneListPtr small = storedList(store, web, QStringLiteral("{SMALL}"), smallCount);

    const auto page = [&](const KelvaneListPtr& list, int after) {
        DataManagerContext context;
        context.setCurrentPage(after);
        const auto items = store.getItemCollection(list, list->defaultView(), {}, {}, context);
        if (!items || items->size() != pageSize)
            qFatal("A page came back with %lld items", items ? qint64(items->size()) : -1LL);
    };
    // The pages after the first, one after another, as scrolling down the list reads them.
    const auto next = [&](const KelvaneListPtr& list) {
        page(list, -1);
        int after = -1;
        return medianMilliseconds(25, {}, [&] { page(list, ++after); });
    };
    // A table of the store that has sorted nothing yet, on a connection of its own to the same file, as when a list
    // is opened. The bare queries run on that connection too.
    StoreFile file;
    file.open(std::nullopt);
    const auto cold = [&](const KelvaneListPtr& list, int after) {
        ItemsTable table(file);
        const auto read =
            table.page(list, list->defaultView().get(), list->rootFolder(), {}, (after + 1) * pageSize, pageSize);
        if (read.items.size() != pageSize)
            qFatal("A page came back with %lld items", qint64(read.items.size()));
    };

    // The first figures on a file that holds the 5,000 items alone.
    SqlStatement query = file.connection().prepare(
        QStringLiteral("SELECT * FROM Items WHERE listRowId = :list ORDER BY order1, serial LIMIT :limit"));
    query.bind(":list", small->rowId).bind(":limit", pageSize);
    const double floor = medianMilliseconds(15, {}, [&] {
        query.reset();
        qsizetype bytes = 0;
        while (query.next())
            bytes += query.blob(5).size() + query.text(3).size();
        if (bytes == 0)
            qFatal("The bare query read nothing");
    });
    const double first = medianMilliseconds(15, {}, [&] { cold(small, -1); });
    const double last = medianMilliseconds(15, {}, [&] { cold(small, smallCount / pageSize - 2); });
    const double nextSmall = next(small);

    const KelvaneListPtr large = storedList(store, web, QStringLiteral("{LARGE}"), largeCount);
    const double nextLarge = next(large);
    SqlStatement scan = file.connection().prepare(QStringLiteral("SELECT * FROM Items WHERE listRowId = :list"));
    scan.bind(":list", large->rowId);
    const auto bareScan = [&] {
        scan.reset();
        int rows = 0;
        while (scan.next())
            rows += scan.blob(5).isEmpty() || scan.isNull(13) ? 0 : 1;
        if (rows != largeCount)
            qFatal("The bare scan read %d rows of %d", rows, largeCount);
    };
    // The opening and the scan take turns, so that other work on the machine weighs on both alike.
    constexpr int rounds = 7;
    std::vector<double> opens;
    std::vector<double> scans;
    for (int round = 0; round < rounds; ++round) {
        opens.push_back(medianMilliseconds(1, {}, [&] { cold(large, -1); }));
        scans.push_back(medianMilliseconds(1, {}, bareScan));
    }
    std::ranges::sort(opens);
    std::ranges::sort(scans);
    const double open = opens[rounds / 2];
    const double scanFloor = scans[rounds / 2];
    return {{QStringLiteral("stored-page-first"), first, floor, 2.0},
            {QStringLiteral("stored-page-last"), last, floor, 2.0},
            {QStringLiteral("stored-page-growth"), nextLarge, nextSmall, 3.0},
            {QStringLiteral("stored-page-open"), open, scanFloor, 1.0}};
}

const Registration registration(QStringLiteral("stored-page"), run);

} // namespace
} // namespace kelvane::bench
