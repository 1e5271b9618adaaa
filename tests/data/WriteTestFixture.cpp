#include "WriteTestFixture.h"

#include "demo/DemoSite.h"
#include "domain/storage/Backend.h"
#include "sharepoint/soap/SharePointService.h"
#include "store/DataAdapter.h"
#include "support/Waiting.h"

using namespace Qt::StringLiterals;

namespace kelvane::testing {

namespace {

// Turns a callback call into a return value: it waits until either callback has filled its
// optional. An error or a timeout is recorded as a non-fatal failure and yields Value(), a null
// pointer or an empty list, so callers must still check what they get.
template<typename Value, typename Call>
Value fromServer(Call call)
{
    std::optional<Value> value;
    std::optional<RemoteServiceError> failure;
    call([&](const Value& answer) { value = answer; }, [&](const RemoteServiceError& error) { failure = error; });
    EXPECT_TRUE(waitUntil([&] { return value || failure; }));
    if (failure)
        ADD_FAILURE() << failure->toString().toStdString();
    return value.value_or(Value());
}

// The pointer leads into the model's own item map, so it is used only within the withModel call
// that supplied the model. The first item with the title wins.
standin::ItemRecord* itemOnServer(standin::SiteModel& model, const QString& listTitle, const QString& itemTitle)
{
    standin::ListModel* list = model.web(standin::demo::teamSitePath)->list(listTitle);
    for (auto& [id, item] : list->items)
        if (item.values.value(u"Title"_s) == itemTitle)
            return &item;
    return nullptr;
}

} // namespace

void WriteTestFixture::SetUp()
{
    Backend::init();
    standin::ServerOptions options;
    options.accounts = {{.login = u"anna"_s, .password = u"Kelvane-Demo-1"_s},
                        {.login = u"visitor"_s, .password = u"Just-Looking-2"_s, .canWrite = false}};
    server = std::make_unique<standin::StandinServer>(options);
    standin::demo::buildDemoSite(server->model());
    ASSERT_TRUE(server->start());

    dataManager = std::make_unique<DataManager>();
    dataManager->dataStorageInitialize(std::nullopt);

    site = std::make_shared<KelvaneSite>(u"Team"_s, server->origin() + u"/sites/team"_s);
    // The login must match a writing account set up above; "visitor" is refused writes by canWrite
    // = false.
    site->userName = u"anna"_s;
    site->password = u"Kelvane-Demo-1"_s;
    DataAdapter::getInstance().insertSite(*site);

    web = fromServer<KelvaneWebPtr>(
        [&](auto success, auto error) { SharePointService::getInstance().getRootWeb(site, success, error); });
    // fromServer only records a failure, so this stops the set-up before a null web is
    // dereferenced.
    ASSERT_TRUE(web);
    DataAdapter::getInstance().saveWeb(*web);
}

void WriteTestFixture::TearDown()
{
    dataManager.reset();
    server.reset();
}

KelvaneListPtr WriteTestFixture::list(const QString& title)
{
    const auto lists = fromServer<QList<KelvaneListPtr>>(
        [&](auto success, auto error) { SharePointService::getInstance().getListCollection(web, success, error); });
    // The collection is searched by title, but the definition is fetched by the list's name.
    for (const KelvaneListPtr& listed : lists) {
        if (listed->title != title)
            continue;
        auto full = fromServer<KelvaneListPtr>([&](auto success, auto error) {
            SharePointService::getInstance().getList(web, listed->name, success, error);
        });
        if (full)
            DataAdapter::getInstance().saveList(*full);
        return full;
    }
    ADD_FAILURE() << "no list " << title.toStdString();
    return nullptr;
}

KelvaneItems WriteTestFixture::serverItems(const KelvaneListPtr& list)
{
    return fromServer<KelvaneItems>(
        [&](auto success, auto error) { SharePointService::getInstance().getItemCollection(list, success, error); });
}

// A missing item gives null without failing the test, unlike storedItem, so a test can check for
// absence.
KelvaneItemPtr WriteTestFixture::serverItem(const KelvaneListPtr& list, const QString& title)
{
    for (const KelvaneItemPtr& item : serverItems(list))
        if (item->title == title)
            return item;
    return nullptr;
}

KelvaneItemPtr WriteTestFixture::storedItem(const KelvaneListPtr& list, const QString& title)
{
    const KelvaneItems items = serverItems(list);
    // The whole collection is stored, not just the item asked for; the caller then gets an editing
    // clone.
    DataAdapter::getInstance().saveItemCollection(items);
    for (const KelvaneItemPtr& item : items)
        if (item->title == title)
            return item->cloneForEdit();
    ADD_FAILURE() << "no item " << title.toStdString();
    return nullptr;
}

KelvaneItemPtr WriteTestFixture::newItem(const KelvaneListPtr& list)
{
    auto item = std::make_shared<KelvaneItem>(std::make_shared<Attributes>(), list);
    // Needs a list with at least one content type.
    item->contentTypeId = list->contentTypes->first()->ID;
    return item;
}

std::optional<QString> WriteTestFixture::serverValue(const QString& listTitle, const QString& itemTitle,
                                                     const QString& field)
{
    return server->withModel([&](standin::SiteModel& model) -> std::optional<QString> {
        const standin::ItemRecord* item = itemOnServer(model, listTitle, itemTitle);
        if (!item)
            return std::nullopt;
        // An item without this field gives an empty text, not nullopt, which is kept for a missing
        // item.
        return item->values.value(field);
    });
}

void WriteTestFixture::changeOnServer(const QString& listTitle, const QString& itemTitle, const QString& field,
                                      const QString& value)
{
    server->withModel([&](standin::SiteModel& model) {
        standin::ItemRecord* item = itemOnServer(model, listTitle, itemTitle);
        // Leaves only the lambda on failure; the calling test runs on.
        ASSERT_TRUE(item);
        item->values[field] = value;
        // The version rises with the value, so the item no longer has the version a client read
        // earlier.
        ++item->version;
    });
}

void WriteTestFixture::deleteOnServer(const QString& listTitle, const QString& itemTitle)
{
    server->withModel([&](standin::SiteModel& model) {
        standin::ItemRecord* item = itemOnServer(model, listTitle, itemTitle);
        ASSERT_TRUE(item);
        model.web(standin::demo::teamSitePath)->list(listTitle)->items.erase(item->id);
    });
}

// Counts the fixture's own reads as well, such as those of list() and serverItems(), so a test
// that calls them should compare counts before and after.
std::size_t WriteTestFixture::requests(const QString& operation) const
{
    return server->record().operations(operation).size();
}

DataManagerContextPtr WriteTestFixture::offline()
{
    auto context = std::make_shared<DataManagerContext>();
    context->setForceOfflineEdit(true);
    return context;
}

bool WriteTestFixture::waitForDone(const std::function<bool()>& done)
{
    return waitUntil(done);
}

} // namespace kelvane::testing
