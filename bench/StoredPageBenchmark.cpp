// How long the first and the last sorted page of a stored 5,000-item list take to come back as items, beside the bare
// SQL query for the first page on the same warm file.

#include "BenchScope.h"
#include "Benchmark.h"
#include "domain/context/DataManagerContext.h"
#include "domain/storage/Backend.h"
#include "store/DataAdapter.h"
#include "store/StoreFile.h"

namespace kelvane::bench {
namespace {

constexpr int itemCount = 5000;
constexpr int pageSize = 50;

KelvaneListPtr storedList(DataAdapter& store)
{
    auto site = std::make_shared<KelvaneSite>(QStringLiteral("Bench"), QStringLiteral("https://bench.test/sites/a"));
    store.insertSite(*site);
    auto web = std::make_shared<KelvaneWeb>(
        std::make_shared<Attributes>(Attributes{{QStringLiteral("Url"), *site->url}}), KelvaneWeb::placeholder(site));
    store.saveWeb(*web);

    auto list = std::make_shared<KelvaneList>(
        std::make_shared<Attributes>(Attributes{{QStringLiteral("Name"), QStringLiteral("{BENCH}")},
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

    KelvaneItems items;
    for (int id = 1; id <= itemCount; ++id) {
        const QString n = QString::number(id);
        // Titles in an order that is not the ids', so that the sort has work to do.
        const QString title = QStringLiteral("Task %1").arg((id * 7919) % itemCount, 5, 10, QLatin1Char('0'));
        auto attributes = std::make_shared<Attributes>(Attributes{
            {QStringLiteral("ows_ID"), n},
            {QStringLiteral("ows_Title"), title},
            {QStringLiteral("ows_UniqueId"),
             n + QStringLiteral(";#{5D3F0A11-0000-4000-8000-%1}").arg(id, 12, 10, QLatin1Char('0'))},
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
    }
    store.saveItemCollection(items);
    return list;
}

std::vector<Figure> run()
{
    const BenchScope scope;
    Backend::init();
    DataAdapter& store = DataAdapter::getInstance();
    store.initialize();
    const KelvaneListPtr list = storedList(store);
    const KelvaneViewPtr view = list->defaultView();

    const auto page = [&](int after) {
        DataManagerContext context;
        context.setCurrentPage(after);
        const auto items = store.getItemCollection(list, view, {}, {}, context);
        if (!items || items->size() != pageSize)
            qFatal("A page came back with %lld items", items ? qint64(items->size()) : -1LL);
    };
    const double first = medianMilliseconds(15, {}, [&] { page(-1); });
    const double last = medianMilliseconds(15, {}, [&] { page(itemCount / pageSize - 2); });

    // The bare query, on a connection of its own to the same file.
    StoreFile file;
    file.open(std::nullopt);
    SqlStatement query = file.connection().prepare(
        QStringLiteral("SELECT * FROM Items WHERE listRowId = :list ORDER BY order1, serial LIMIT :limit"));
    query.bind(":list", list->rowId).bind(":limit", pageSize);
    const double floor = medianMilliseconds(15, {}, [&] {
        query.reset();
        qsizetype bytes = 0;
        while (query.next())
            bytes += query.blob(5).size() + query.text(3).size();
        if (bytes == 0)
            qFatal("The bare query read nothing");
    });
    return {{QStringLiteral("stored-page-first"), first, floor, 2.0},
            {QStringLiteral("stored-page-last"), last, floor, 2.0}};
}

const Registration registration(QStringLiteral("stored-page"), run);

} // namespace
} // namespace kelvane::bench
