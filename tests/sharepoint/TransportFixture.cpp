#include "TransportFixture.h"

#include "demo/DemoSite.h"
#include "domain/records/KelvaneWeb.h"
#include "server/tls/SelfSignedCertificate.h"
#include "sharepoint/http/HttpSessions.h"
#include "sharepoint/soap/SharePointService.h"
#include "sharepoint/soap/SoapCore.h"
#include "sharepoint/soap/SoapEnvelope.h"
#include "support/Waiting.h"

#include <QSslCertificate>

namespace kelvane {

standin::ServerOptions TransportFixture::options(standin::SignInMode mode)
{
    standin::ServerOptions options;
    options.signIn = mode;
    options.accounts = {{.login = anna, .password = annasPassword},
                        {.login = visitor, .password = visitorsPassword, .canWrite = false}};
    return options;
}

void TransportFixture::startServer(standin::ServerOptions options, bool https)
{
    if (https) {
        const auto certificate = standin::SelfSignedCertificate::generate();
        options.certificatePem = certificate.certificatePem;
        options.privateKeyPem = certificate.privateKeyPem;
        QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
        configuration.addCaCertificates(QSslCertificate::fromData(certificate.certificatePem));
        HttpSessions::instance().setSslConfiguration(configuration);
    }
    server = std::make_unique<standin::StandinServer>(std::move(options));
    standin::demo::buildDemoSite(server->model());
    ASSERT_TRUE(server->start());
}

void TransportFixture::TearDown()
{
    if (server)
        server->faults().close();
    drainEvents();
    server.reset();
}

QString TransportFixture::address(const QString& path) const
{
    return server->origin() + u'/' + path;
}

KelvaneSitePtr TransportFixture::site(ServiceAuthenticationMethodEnum method, const QString& user,
                                      const QString& password, const std::optional<QString>& domain) const
{
    auto site = std::make_shared<KelvaneSite>(QStringLiteral("Team"), address(standin::demo::teamSitePath));
    site->authMethod = method;
    site->userName = user;
    site->password = password;
    site->domain = domain;
    return site;
}

std::shared_ptr<HttpOutcome> TransportFixture::listen(HttpClient& client)
{
    auto outcome = std::make_shared<HttpOutcome>();
    for (const QString& type : {HttpClientEvent::COMPLETE, HttpClientEvent::IO_ERROR, HttpClientEvent::STREAM_PROGRESS})
        client.addEventListener<HttpClientEvent>(type, &client, [outcome](const HttpClientEvent& event) {
            outcome->types.push_back(event.type());
            if (event.type() == HttpClientEvent::STREAM_PROGRESS) {
                outcome->streamed += event.binaryData();
                outcome->lastLoaded = event.bytesLoaded();
                return;
            }
            outcome->status = event.status();
            outcome->data = event.data();
        });
    return outcome;
}

SoapCall TransportFixture::getWeb()
{
    return {.service = QStringLiteral("Webs"),
            .operation = QStringLiteral("GetWeb"),
            .parameters = QStringLiteral("<webUrl></webUrl>")};
}

QByteArray TransportFixture::getWebEnvelope()
{
    return soapEnvelope(getWeb());
}

HttpClient::Headers TransportFixture::getWebHeaders()
{
    return {{"SOAPAction", soapAction(getWeb())}};
}

std::shared_ptr<Outcome<QString>> TransportFixture::callSoap(const KelvaneWebPtr& web, const SoapCall& call)
{
    auto outcome = std::make_shared<Outcome<QString>>();
    SharePointService::getInstance().core().call(
        web, call,
        [outcome](const XmlElement& response) {
            ++outcome->calls;
            outcome->result = response.innerXml();
        },
        [outcome](const RemoteServiceError& error) {
            ++outcome->calls;
            outcome->error = error;
        });
    return outcome;
}

std::vector<standin::RecordedRequest> TransportFixture::requests(const QString& operation) const
{
    return server->record().operations(operation);
}

} // namespace kelvane
