#pragma once

#include "demo/DemoSite.h"
#include "domain/records/KelvaneWeb.h"
#include "server/StandinServer.h"
#include "sharepoint/errors/RemoteServiceError.h"
#include "sharepoint/http/HttpClient.h"
#include "sharepoint/soap/SoapCall.h"
#include "support/TestScope.h"
#include "support/Waiting.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <variant>

namespace kelvane {

/// What one HttpClient reported.
struct HttpOutcome
{
    std::vector<QString> types;
    int status = -1;
    std::optional<QString> data;
    QByteArray streamed;
    qint64 lastLoaded = -1;

    bool ended() const { return !types.empty() && types.back() != HttpClientEvent::STREAM_PROGRESS; }
};

/// What one call reported: its result or its error, and how many times either came.
template<typename Result>
struct Outcome
{
    std::optional<Result> result;
    std::optional<RemoteServiceError> error;
    int calls = 0;
};

/// The ways a site can have its users sign in, as the client meets them.
enum class SignIn {
    /// Windows sign-in over https: the Basic header goes with every request.
    BasicOverHttps,
    /// Windows sign-in over http, where the server offers only NTLM and the site names a domain.
    NtlmOverHttp,
    /// Windows sign-in over https where the server offers only Negotiate and NTLM, as IIS does by default: the Basic
    /// header that goes first is refused, and the challenge is answered.
    NtlmOverHttps,
    /// The Authentication service's Login, whose session cookie the cookie store keeps.
    Forms,
    /// A FedAuth cookie from a web sign-in, forced on every request to the site's host.
    Claims,
};

std::string nameOf(SignIn signIn);

/// A stand-in server on loopback for each test, with the demo site, and a run of the program that speaks to it.
class TransportFixture : public testing::Test
{
protected:
    static inline const QString anna = QStringLiteral("anna");
    static inline const QString annasPassword = QStringLiteral("Kelvane-Demo-1");
    static inline const QString visitor = QStringLiteral("visitor");
    static inline const QString visitorsPassword = QStringLiteral("Just-Looking-2");

    static standin::ServerOptions options(standin::SignInMode mode = standin::SignInMode::Windows);
    /// Starts the server; with https, the client trusts its certificate by its own configuration.
    void startServer(standin::ServerOptions options = TransportFixture::options(), bool https = false,
                     standin::demo::DemoOptions demo = {});
    /// Starts the server that signs its users in this way and gives Anna's site on it. A claims site's cookie is
    /// associated with its host, as a web sign-in would leave it.
    KelvaneSitePtr startSignedIn(SignIn signIn, standin::demo::DemoOptions demo = {});
    void TearDown() override;

    /// The server's origin followed by "/" and the path.
    QString address(const QString& path) const;
    KelvaneSitePtr site(ServiceAuthenticationMethodEnum method, const QString& user = anna,
                        const QString& password = annasPassword, const std::optional<QString>& domain = {}) const;

    /// Collects every event of the client; stream and upload hand their handle back through the result.
    static std::shared_ptr<HttpOutcome> listen(HttpClient& client);
    /// The envelope of Webs.GetWeb for the web itself.
    static QByteArray getWebEnvelope();
    static HttpClient::Headers getWebHeaders();

    /// Sends the call through the SOAP core; the result is the XML of the response element.
    std::shared_ptr<Outcome<QString>> callSoap(const KelvaneWebPtr& web, const SoapCall& call = getWeb());
    static SoapCall getWeb();

    /// Starts an operation: `start` gets the success and the error callback. The outcome counts every call of either.
    template<typename Result, typename Start>
    static std::shared_ptr<Outcome<Result>> begin(Start start)
    {
        auto outcome = std::make_shared<Outcome<Result>>();
        start(
            [outcome](auto&&... values) {
                ++outcome->calls;
                if constexpr (sizeof...(values) == 1)
                    outcome->result.emplace(values...);
                else
                    outcome->result.emplace();
            },
            [outcome](const RemoteServiceError& error) {
                ++outcome->calls;
                outcome->error = error;
            });
        return outcome;
    }

    /// Runs an operation to its end and gives its result; an error or a second callback fails the test.
    template<typename Result, typename Start>
    static Result await(Start start)
    {
        const auto outcome = begin<Result>(start);
        EXPECT_TRUE(waitUntil([&] { return outcome->calls > 0; })) << "the operation did not end";
        if (outcome->error)
            ADD_FAILURE() << "failed: " << outcome->error->toString().toStdString() << " "
                          << detailsOf(*outcome->error);
        EXPECT_EQ(outcome->calls, 1);
        return outcome->result.value_or(Result());
    }

    /// As await, for an operation whose success carries nothing.
    template<typename Start>
    static void awaitDone(Start start)
    {
        await<std::monostate>(start);
    }

    static std::string detailsOf(const ErrorBase& error);

    /// Runs the event loop a little longer, so that a late second callback would arrive.
    static void settle();

    /// The requests of this SOAP operation that the server received.
    std::vector<standin::RecordedRequest> requests(const QString& operation) const;

    TestScope scope;
    std::unique_ptr<standin::StandinServer> server;
};

} // namespace kelvane
