/*
 * Sets up a local server with the demo site for the service tests and gives them blocking helpers.
 * The constructor starts the server and points the site at it; rootWeb and listTitled then wait
 * for the service's callbacks and return plain values.
 */
#include "ServiceFixture.h"

#include "demo/DemoSite.h"

namespace kelvane::testing {

ServiceFixture::ServiceFixture()
{
    standin::ServerOptions options;
    options.accounts = {{.login = QStringLiteral("anna"), .password = QStringLiteral("Kelvane-Demo-1")}};
    server = std::make_unique<standin::StandinServer>(std::move(options));
    // The content is built before the start, so the first request already finds it. The address is
    // read from origin() only after the start.
    standin::demo::buildDemoSite(server->model(), {.generatedItems = 120});
    EXPECT_TRUE(server->start());

    site = std::make_shared<KelvaneSite>(u"Team"_qs, server->origin() + u"/sites/team"_qs);
    site->userName = u"anna"_qs;
    site->password = u"Kelvane-Demo-1"_qs;
}

// Follows wrapped errors recursively, giving for example "600:big.pdf from 600:big.pdf kept".
std::string ServiceFixture::describe(const ErrorBase& error)
{
    std::string text = error.toString().toStdString();
    if (const auto* answer = std::get_if<QString>(&error.errorDetails))
        text += " " + answer->toStdString();
    else if (const auto* cause = std::get_if<std::shared_ptr<const ErrorBase>>(&error.errorDetails))
        text += " from " + describe(**cause);
    return text;
}

KelvaneWebPtr ServiceFixture::rootWeb()
{
    // The web is fetched once and then reused; while the pointer is empty, the next call asks
    // again.
    if (!_root)
        _root = await<KelvaneWebPtr>([&](auto success, auto error) { service().getRootWeb(site, success, error); });
    return _root;
}

KelvaneListPtr ServiceFixture::listTitled(const QString& title)
{
    const auto lists = await<QList<KelvaneListPtr>>(
        [&](auto success, auto error) { service().getListCollection(rootWeb(), success, error); });
    for (const KelvaneListPtr& list : lists) {
        // The collection serves only to find the name; the returned list comes from a request of
        // its own.
        if (list->title == title)
            return await<KelvaneListPtr>(
                [&](auto success, auto error) { service().getList(rootWeb(), list->name, success, error); });
    }
    // This records a failure but does not stop the test, so callers have to check for null.
    ADD_FAILURE() << "no list " << title.toStdString();
    return nullptr;
}

} // namespace kelvane::testing
