#pragma once

#include "data/DataManager.h"
#include "server/StandinServer.h"
#include "support/TestScope.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace kelvane::testing {

/// What one data-manager call reported, and whether that came before the call returned.
template<typename Result>
struct Reported
{
    int calls = 0;
    std::optional<Result> result;
    std::optional<DataManagerError> error;

    bool done() const { return calls > 0; }
    auto success()
    {
        return [this](const Result& value) {
            ++calls;
            result = value;
        };
    }
    ErrorCallback failure()
    {
        return [this](const DataManagerError& failed) {
            ++calls;
            error = failed;
        };
    }
};

/// The demo site on a stand-in server over real HTTP, a store on disk, and a data manager in front of both. The
/// site is stored; nothing of it has been read yet.
class FrameFixture : public ::testing::Test
{
protected:
    static inline const QString anna = QStringLiteral("anna");
    static inline const QString annasPassword = QStringLiteral("Kelvane-Demo-1");

    void SetUp() override;
    void TearDown() override;

    KelvaneSitePtr newSite(const QString& title = QStringLiteral("Team")) const;
    /// The site's root web, read through the data manager, and so stored.
    KelvaneWebPtr rootWeb();
    /// The web's lists, read through the data manager from the server, and so stored.
    KelvaneLists lists(const KelvaneWebPtr& web);
    KelvaneListPtr listNamed(const KelvaneWebPtr& web, const QString& title);
    /// The list's full definition through the data manager.
    KelvaneListPtr fullList(const KelvaneWebPtr& web, const QString& title);
    /// Items of the list's first page on the server, stored as a synchronisation stores them.
    KelvaneItems storeFirstPage(const KelvaneListPtr& list);

    std::size_t requests(const QString& operation) const;
    /// Requests of any kind whose decoded path contains the text.
    std::size_t requestsTo(const QString& pathPart, const QString& method = {}) const;

    template<typename Result>
    static void wait(const Reported<Result>& reported)
    {
        ASSERT_TRUE(waitFor([&] { return reported.done(); }));
    }
    static bool waitFor(const std::function<bool()>& condition);
    void advance(int milliseconds);

    TestScope scope;
    std::unique_ptr<standin::StandinServer> server;
    std::unique_ptr<DataManager> dataManager;
    KelvaneSitePtr site;
};

} // namespace kelvane::testing
