#include "FrameFixture.h"

#include "demo/DemoSite.h"
#include "domain/storage/Backend.h"
#include "sharepoint/soap/SharePointService.h"
#include "store/DataAdapter.h"
#include "support/Waiting.h"

using namespace Qt::StringLiterals;

namespace kelvane::testing {

void FrameFixture::SetUp()
{
    standin::ServerOptions options;
    options.accounts = {{.login = anna, .password = annasPassword}};
    server = std::make_unique<standin::StandinServer>(options);
    standin::demo::buildDemoSite(server->model(), {.generatedItems = 120});
    ASSERT_TRUE(server->start());

    Backend::init();
    dataManager = std::make_unique<DataManager>();
    // A new DataManager has no open store until this call, and insertSite below would return an
    // error without it.
    dataManager->dataStorageInitialize(std::nullopt);
    site = newSite();
    // Null means success. A failed assertion here skips the test body, but TearDown still runs.
    ASSERT_EQ(dataManager->insertSite(site), nullptr);
}

void FrameFixture::TearDown()
{
    dataManager.reset();
    if (server)
        server->faults().close();
    drainEvents();
    // Ending the run closes the program's connections, which the server would otherwise wait for as it stops.
    scope.restart();
    server.reset();
}

KelvaneSitePtr FrameFixture::newSite(const QString& title) const
{
    auto made = std::make_shared<KelvaneSite>(title, server->origin() + u"/sites/team"_s);
    made->userName = anna;
    made->password = annasPassword;
    return made;
}

KelvaneWebPtr FrameFixture::rootWeb()
{
    Reported<KelvaneWebPtr> root;
    dataManager->getRootWeb(site, root.success(), root.failure());
    EXPECT_TRUE(waitFor([&] { return root.done(); }));
    // The text after << is evaluated only when the check fails, so error holds a value whenever it
    // is dereferenced.
    EXPECT_FALSE(root.error) << root.error->toString().toStdString();
    return root.result.value_or(nullptr);
}

KelvaneLists FrameFixture::lists(const KelvaneWebPtr& web)
{
    auto online = std::make_shared<DataManagerContext>();
    online->setForceOnline(true);
    Reported<KelvaneLists> read;
    dataManager->getListCollection(web, read.success(), read.failure(), online);
    EXPECT_TRUE(waitFor([&] { return read.done(); }));
    EXPECT_FALSE(read.error) << read.error->toString().toStdString();
    return read.result.value_or(KelvaneLists());
}

KelvaneListPtr FrameFixture::listNamed(const KelvaneWebPtr& web, const QString& title)
{
    for (const auto& list : lists(web))
        if (list->title == title)
            return list;
    ADD_FAILURE() << "no list " << title.toStdString();
    return nullptr;
}

KelvaneListPtr FrameFixture::fullList(const KelvaneWebPtr& web, const QString& title)
{
    const auto listed = listNamed(web, title);
    if (!listed)
        return nullptr;
    Reported<KelvaneListPtr> read;
    // getList takes the list's name, not its title, so the title is resolved first; that costs a
    // forced read of the web's lists on each call.
    dataManager->getList(web, *listed->name, read.success(), read.failure());
    EXPECT_TRUE(waitFor([&] { return read.done(); }));
    EXPECT_FALSE(read.error) << read.error->toString().toStdString();
    return read.result.value_or(nullptr);
}

KelvaneItems FrameFixture::storeFirstPage(const KelvaneListPtr& list)
{
    std::optional<KelvaneItems> items;
    SharePointService::getInstance().getItemCollection(
        list, [&](const KelvaneItems& page) { items = page; },
        [&](const RemoteServiceError& error) {
            ADD_FAILURE() << error.toString().toStdString();
            // An empty page makes has_value() true, so the wait below ends at once instead of
            // running into its timeout.
            items = KelvaneItems();
        },
        list->getView(list->syncData->syncView.value_or(QString())));
    EXPECT_TRUE(waitFor([&] { return items.has_value(); }));
    DataAdapter::getInstance().saveItemCollection(*items);
    return *items;
}

std::size_t FrameFixture::requests(const QString& operation) const
{
    return server->record().operations(operation).size();
}

// The path match ignores case, while a given method must match exactly; an empty method counts
// requests of any method.
std::size_t FrameFixture::requestsTo(const QString& pathPart, const QString& method) const
{
    std::size_t count = 0;
    for (const auto& request : server->record().all())
        if (request.path.contains(pathPart, Qt::CaseInsensitive) && (method.isEmpty() || request.method == method))
            ++count;
    return count;
}

bool FrameFixture::waitFor(const std::function<bool()>& condition)
{
    return waitUntil(condition);
}

void FrameFixture::advance(int milliseconds)
{
    scope.clock().advance(std::chrono::milliseconds(milliseconds));
}

} // namespace kelvane::testing
