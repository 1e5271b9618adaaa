#pragma once

#include "domain/records/KelvaneWeb.h"
#include "server/StandinServer.h"
#include "sharepoint/errors/RemoteServiceError.h"
#include "sharepoint/http/HttpClient.h"
#include "sharepoint/soap/SoapCall.h"
#include "support/TestScope.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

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
    void startServer(standin::ServerOptions options = TransportFixture::options(), bool https = false);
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

    /// The requests of this SOAP operation that the server received.
    std::vector<standin::RecordedRequest> requests(const QString& operation) const;

    TestScope scope;
    std::unique_ptr<standin::StandinServer> server;
};

} // namespace kelvane
