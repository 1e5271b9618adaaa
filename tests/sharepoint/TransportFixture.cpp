#include "TransportFixture.h"

#include "demo/DemoSite.h"
#include "domain/records/KelvaneWeb.h"
#include "server/tls/SelfSignedCertificate.h"
#include "sharepoint/http/HttpSessions.h"
#include "sharepoint/soap/SharePointService.h"
#include "sharepoint/soap/SoapCore.h"
#include "sharepoint/soap/SoapEnvelope.h"
#include "support/Waiting.h"

#include <QEventLoop>
#include <QSslCertificate>
#include <QTimer>

namespace kelvane {

// Both accounts can sign in, but the visitor is set up without the right to write.
standin::ServerOptions TransportFixture::options(standin::SignInMode mode)
{
    standin::ServerOptions options;
    options.signIn = mode;
    options.accounts = {{.login = anna, .password = annasPassword},
                        {.login = visitor, .password = visitorsPassword, .canWrite = false}};
    return options;
}

std::string nameOf(SignIn signIn)
{
    // There is no default branch, so a compiler can warn when a new enumerator lacks a name. The
    // text after the switch serves only values outside the enumeration.
    switch (signIn) {
    case SignIn::BasicOverHttps:
        return "BasicOverHttps";
    case SignIn::NtlmOverHttp:
        return "NtlmOverHttp";
    case SignIn::NtlmOverHttps:
        return "NtlmOverHttps";
    case SignIn::Forms:
        return "Forms";
    case SignIn::Claims:
        return "Claims";
    }
    return "unknown";
}

// ASSERT_TRUE needs a function that returns void, so the server is handed over through the member
// and not as a result.
void TransportFixture::startServer(standin::ServerOptions options, bool https, standin::demo::DemoOptions demo)
{
    if (https) {
        // A new certificate is made for each https start. The same PEM goes to the server as its
        // identity and to the client as an authority; without the second step the client would
        // have no reason to accept a self-signed certificate.
        const auto certificate = standin::SelfSignedCertificate::generate();
        options.certificatePem = certificate.certificatePem;
        options.privateKeyPem = certificate.privateKeyPem;
        // The configuration starts as a copy of the default one, which keeps the usual
        // authorities, and is given to HttpSessions alone; Qt's own default stays as it was.
        QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
        configuration.addCaCertificates(QSslCertificate::fromData(certificate.certificatePem));
        HttpSessions::instance().setSslConfiguration(configuration);
    }
    server = std::make_unique<standin::StandinServer>(std::move(options));
    // The model is filled before the server starts, so the first request already finds the demo
    // site.
    standin::demo::buildDemoSite(server->model(), demo);
    ASSERT_TRUE(server->start());
}

KelvaneSitePtr TransportFixture::startSignedIn(SignIn signIn, standin::demo::DemoOptions demo)
{
    using enum ServiceAuthenticationMethodEnum;
    switch (signIn) {
    case SignIn::BasicOverHttps:
        startServer(options(), true, demo);
        return site(WindowsBase);
    case SignIn::NtlmOverHttp: {
        auto windows = options();
        // With Basic off the server does not take the password from a Basic header, which forces
        // the client through the challenge.
        windows.basic = false;
        startServer(windows, false, demo);
        // startServer received a copy of the options, so the domain can still be read here, and
        // site and server agree on it.
        return site(WindowsBase, anna, annasPassword, windows.domain);
    }
    case SignIn::NtlmOverHttps: {
        auto windows = options();
        windows.basic = false;
        startServer(windows, true, demo);
        return site(WindowsBase);
    }
    case SignIn::Forms:
        startServer(options(standin::SignInMode::Forms), false, demo);
        return site(FormBase);
    case SignIn::Claims: {
        startServer(options(standin::SignInMode::Claims), true, demo);
        auto claims = site(Office365);
        // The session is opened directly in the server's own store, without a web sign-in. This
        // works only after startServer, as both the session and the host in the site's address
        // come from the running server.
        HttpClient::associateCookie(*claims->url, QStringLiteral("FedAuth=") + server->sessions().open(anna));
        return claims;
    }
    }
    return nullptr;
}

// A text answer is cut to its first 300 characters to keep failure messages readable; a wrapped
// error is described by its cause; other details give an empty string.
std::string TransportFixture::detailsOf(const ErrorBase& error)
{
    if (const auto* answer = std::get_if<QString>(&error.errorDetails))
        return answer->left(300).toStdString();
    if (const auto* cause = std::get_if<std::shared_ptr<const ErrorBase>>(&error.errorDetails))
        return "from " + (*cause)->toString().toStdString();
    return {};
}

void TransportFixture::settle()
{
    QEventLoop loop;
    QTimer::singleShot(std::chrono::milliseconds(100), &loop, &QEventLoop::quit);
    loop.exec();
    drainEvents();
}

void TransportFixture::TearDown()
{
    // A test that never started a server leaves the pointer null. Events are drained while client
    // and server both still exist, so callbacks already queued do not meet a destroyed server.
    if (server)
        server->faults().close();
    drainEvents();
    // The run's connections close first: the server would otherwise wait for them to idle out.
    scope.restart();
    server.reset();
}

// The slash is added here, so the path must come without a leading one.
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
    // The handlers share ownership of the outcome, so it stays valid for late events even if the
    // test has let go of its pointer.
    for (const QString& type : {HttpClientEvent::COMPLETE, HttpClientEvent::IO_ERROR, HttpClientEvent::STREAM_PROGRESS})
        client.addEventListener<HttpClientEvent>(type, &client, [outcome](const HttpClientEvent& event) {
            outcome->types.push_back(event.type());
            // Progress events return early and leave status and data to the closing event. Two
            // chunks of 3 and 4 bytes make streamed 7 bytes long, while lastLoaded holds just the
            // count from the second event.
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

// Both callbacks raise the same counter, so a call that reports success and then an error shows up
// as 2 calls with result and error both set.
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
