#pragma once

#include "server/StandinServer.h"
#include "sharepoint/soap/SharePointService.h"
#include "support/TestScope.h"
#include "support/Waiting.h"

#include <gtest/gtest.h>

#include <memory>

namespace kelvane::testing {

/// The service of a fresh run of the program, speaking real HTTP to a stand-in server with the demo site, as Anna.
class ServiceFixture : public ::testing::Test
{
protected:
    ServiceFixture();

    SharePointService& service() { return SharePointService::getInstance(); }

    /// Runs an operation to its end: `start` gets the success and the error callback. The result of a success;
    /// a failure fails the test.
    template<typename Result, typename Start>
    Result await(Start start)
    {
        struct State
        {
            std::optional<Result> result;
            std::optional<RemoteServiceError> failure;
        };
        auto state = std::make_shared<State>();
        start([state](Result result) { state->result = std::move(result); },
              [state](const RemoteServiceError& error) { state->failure = error; });
        EXPECT_TRUE(waitUntil([&] { return state->result || state->failure; })) << "the operation did not end";
        if (state->failure)
            ADD_FAILURE() << "failed: " << describe(*state->failure);
        return state->result.value_or(Result());
    }

    /// As `await`, for an operation whose success has no result.
    template<typename Start>
    void awaitDone(Start start)
    {
        await<bool>([&](auto success, auto error) { start([success] { success(true); }, error); });
    }

    /// Runs an operation that must fail, and gives its error.
    template<typename Start>
    RemoteServiceError awaitFailure(Start start)
    {
        auto failure = std::make_shared<std::optional<RemoteServiceError>>();
        auto succeeded = std::make_shared<bool>(false);
        start([succeeded](auto&&...) { *succeeded = true; },
              [failure](const RemoteServiceError& error) { *failure = error; });
        EXPECT_TRUE(waitUntil([&] { return *succeeded || failure->has_value(); }));
        EXPECT_FALSE(*succeeded) << "the operation succeeded";
        return failure->value_or(RemoteServiceError(0, QString()));
    }

    /// The error with the server's answer or the error it came from.
    static std::string describe(const ErrorBase& error);

    KelvaneWebPtr rootWeb();
    /// The full definition of the root web's list with this title.
    KelvaneListPtr listTitled(const QString& title);

    // The server outlives the run, so that the run's connections are closed before the server stops.
    std::unique_ptr<standin::StandinServer> server;
    TestScope scope;
    KelvaneSitePtr site;

private:
    KelvaneWebPtr _root;
};

} // namespace kelvane::testing
