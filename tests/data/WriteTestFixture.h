#pragma once

#include "data/DataManager.h"
#include "server/StandinServer.h"
#include "support/TestScope.h"

#include <gtest/gtest.h>

#include <variant>

namespace kelvane::testing {

/// The outcome of one data-manager call, as a test waits for it.
template<typename Result = std::monostate>
struct Outcome
{
    bool done = false;
    std::optional<Result> result;
    std::optional<DataManagerError> error;
    /// For the sending of queued changes, whose refusals are texts.
    std::optional<QString> refusal;

    auto success()
    {
        return [this](auto&&... value) {
            if constexpr (sizeof...(value) > 0)
                result = Result(value...);
            else
                result = Result();
            done = true;
        };
    }
    ErrorCallback failure()
    {
        return [this](const DataManagerError& failed) {
            error = failed;
            done = true;
        };
    }
    Callback<const std::variant<QString, DataManagerError>&> refused()
    {
        return [this](const std::variant<QString, DataManagerError>& failed) {
            if (const auto* text = std::get_if<QString>(&failed))
                refusal = *text;
            else
                error = std::get<DataManagerError>(failed);
            done = true;
        };
    }
};

/// The demo site on a stand-in server over real HTTP, a real store on disk, and a data manager in front of both.
/// Webs, lists and items come from the server through the service client; what a test checks goes through the
/// data manager.
class WriteTestFixture : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    /// The full definition of a list of the site's root web, stored as a list read would store it.
    KelvaneListPtr list(const QString& title);
    /// The list's items on the server now.
    KelvaneItems serverItems(const KelvaneListPtr& list);
    KelvaneItemPtr serverItem(const KelvaneListPtr& list, const QString& title);
    /// As serverItem, and kept in the store as a synchronisation keeps it.
    KelvaneItemPtr storedItem(const KelvaneListPtr& list, const QString& title);
    /// A new item of the list's first content type, as the item editor makes it.
    KelvaneItemPtr newItem(const KelvaneListPtr& list);

    /// The server's copy of a value, or nothing when the server has no such item.
    std::optional<QString> serverValue(const QString& listTitle, const QString& itemTitle, const QString& field);
    void changeOnServer(const QString& listTitle, const QString& itemTitle, const QString& field, const QString& value);
    void deleteOnServer(const QString& listTitle, const QString& itemTitle);
    /// The number of requests of this SOAP operation that the server received.
    std::size_t requests(const QString& operation) const;

    template<typename Result>
    void wait(Outcome<Result>& outcome)
    {
        ASSERT_TRUE(waitForDone([&] { return outcome.done; }));
    }

    static DataManagerContextPtr offline();

    TestScope scope;
    std::unique_ptr<standin::StandinServer> server;
    std::unique_ptr<DataManager> dataManager;
    KelvaneSitePtr site;
    KelvaneWebPtr web;

private:
    static bool waitForDone(const std::function<bool()>& done);
};

} // namespace kelvane::testing
