/*
 * Carries a SOAP call from its description to its answer. A call first passes ensureSession, which
 * on a forms site without an active session sends a Login and resumes the call from the Login's
 * answer; send then picks address and credentials, posts the envelope and sorts the outcome into
 * answer or fault. The login states in _sessions are shared by all calls of one site and account.
 * A call that finds its session ended fails and is not repeated here; the next one signs in. The
 * callbacks hold this, so the core must outlive its running requests.
 */
#include "sharepoint/soap/SoapCore.h"

#include "base/xml/XmlDocument.h"
#include "domain/util/Utilities.h"
#include "sharepoint/answers/AnswerXml.h"
#include "sharepoint/http/HttpClient.h"
#include "sharepoint/soap/SoapEnvelope.h"

#include <algorithm>
#include <array>

namespace kelvane {
namespace {

const QString authenticationService = QStringLiteral("Authentication");

// For a body that came with status 200 but lacks the expected element, as when a server sends an
// HTML sign-in page instead; hence the hint in the text.
RemoteServiceError wrongFormat()
{
    return RemoteServiceError(ErrorCodeEnum::UnknownProblem,
                              QStringLiteral("Server response has the wrong format. This may be due to an "
                                             "authentication problem."));
}

/// The operations that change the server. Each goes out once: Qt would repeat it after a lost answer.
constexpr std::array changingOperations{u"UpdateListItems", u"AddAttachment", u"DeleteAttachment",      u"CheckInFile",
                                        u"CheckOutFile",    u"UndoCheckOut",  u"AddDiscussionBoardItem"};

// The names are compared exactly: UpdateListItems is found, GetListItems is not. A new operation
// that changes data has to be added to the array, or send leaves out sendOnce for it.
bool changesServer(const SoapCall& call)
{
    return std::ranges::any_of(changingOperations, [&](const char16_t* name) { return call.operation == name; });
}

// A web without a site counts as needing no login. A true result also promises that web.site is
// set, which ensureSession and login rely on.
bool usesForms(const KelvaneWeb& web)
{
    return web.site && web.site->authMethod == ServiceAuthenticationMethodEnum::FormBase;
}

/// The forms login's codes: 10001 for a wrong password, 10002 for a site without forms login, 10000 for the rest.
RemoteServiceError loginError(const QString& code)
{
    if (code == u"PasswordNotMatch")
        return RemoteServiceError(10001, code);
    if (code == u"NotInFormsAuthenticationMode")
        return RemoteServiceError(10002, code);
    // An empty code ends here too, as 10000 with an empty message.
    return RemoteServiceError(10000, code);
}

} // namespace

void SoapCore::call(const KelvaneWebPtr& web, const SoapCall& call, SoapResponse onResponse,
                    Callback<const RemoteServiceError&> onFault, Callback<> onSent)
{
    // Calls to the Authentication service do not wait for a session, or a forms site would need a
    // Login before its Login.
    if (call.service == authenticationService) {
        send(web, call, std::move(onResponse), std::move(onFault), std::move(onSent));
        return;
    }
    // The lambda copies everything, as it may run after this method has returned, and onFault is
    // needed a second time for a failed Login.
    ensureSession(
        web, [this, web, call, onResponse, onFault, onSent] { send(web, call, onResponse, onFault, onSent); }, onFault);
}

void SoapCore::ensureSession(const KelvaneWebPtr& web, Callback<> proceed, Callback<const RemoteServiceError&> onFault)
{
    // A key never seen is not active, so the first call signs in. A Login still under way is not
    // active either: a second call in that time sends its own.
    if (!usesForms(*web) || _sessions.isActive(SiteSessionManager::keyOf(*web->site))) {
        proceed();
        return;
    }
    login(web, std::move(proceed), std::move(onFault));
}

void SoapCore::endSession(const KelvaneSite& site)
{
    // Sites with another method have no login state, so callers may pass any site.
    if (site.authMethod == ServiceAuthenticationMethodEnum::FormBase)
        _sessions.setState(SiteSessionManager::keyOf(site), SiteSessionManager::STATE_INACTIVE);
}

void SoapCore::login(const KelvaneWebPtr& web, Callback<> proceed, Callback<const RemoteServiceError&> onFault)
{
    const KelvaneSite& site = *web->site;
    const QString key = SiteSessionManager::keyOf(site);
    // Set before sending, so that the outcome, which may be active or inactive, is written last.
    _sessions.setState(key, SiteSessionManager::STATE_ACTIVATION_REQUESTED);

    const SoapCall loginCall{
        .service = authenticationService,
        .operation = QStringLiteral("Login"),
        .parameters = soapParameter(QStringLiteral("username"), site.userName.value_or(QString()))
            + soapParameter(QStringLiteral("password"), site.password.value_or(QString())),
    };
    // Serves both a request that failed and a Login that was refused. The state changes before
    // onFault runs, so a handler that tries again signs in afresh.
    auto failed = [this, key, onFault](const RemoteServiceError& error) {
        _sessions.setState(key, SiteSessionManager::STATE_INACTIVE);
        onFault(error);
    };
    auto answered = [this, key, proceed, failed](const XmlElement& response) {
        const QString code = firstDescendant(response, soapns::sharePoint, "ErrorCode").text();
        // A refused Login is still a readable answer with status 200; only its ErrorCode tells it
        // from a success.
        if (code != u"NoError") {
            failed(loginError(code));
            return;
        }
        // Set before proceed, so that further calls made from there find the session active.
        _sessions.setState(key, SiteSessionManager::STATE_ACTIVE);
        proceed();
    };
    send(web, loginCall, answered, failed);
}

void SoapCore::send(const KelvaneWebPtr& web, const SoapCall& call, SoapResponse onResponse,
                    Callback<const RemoteServiceError&> onFault, Callback<> onSent)
{
    const QString url = requestUrl(*web, call);
    auto* client = new HttpClient;
    const KelvaneSitePtr site = web->site;
    // Windows sites give user name and password to the client, tied to the service address. Forms
    // sites give only the account, as their password travels in the Login's parameters.
    if (site && site->authMethod == ServiceAuthenticationMethodEnum::WindowsBase)
        client->setCredentials(serviceUrl(*web), site->domain, site->userName.value_or(QString()),
                               site->password.value_or(QString()));
    else if (site && site->authMethod == ServiceAuthenticationMethodEnum::FormBase)
        client->setSessionAccount(site->domain, site->userName.value_or(QString()));

    // A forms session that the server no longer knows shows as a refusal or a page that is no answer.
    auto sessionEnded = [this, site] {
        if (site)
            endSession(*site);
    };
    client->addEventListener<HttpClientEvent>(
        HttpClientEvent::COMPLETE, client, [call, onResponse, onFault, sessionEnded](const HttpClientEvent& event) {
            // The status becomes the error's code. For example, 403 ends the session and reports
            // 403, while 500 reports 500 and leaves the session as it was.
            if (event.status() != 200) {
                if (event.status() == 401 || event.status() == 403)
                    sessionEnded();
                onFault(RemoteServiceError(event.status(),
                                           QStringLiteral("Server returned status %1").arg(event.status()),
                                           event.data().value_or(QString())));
                return;
            }
            // An answer can be tens of megabytes: it is read where it arrived, never copied or made into text.
            const std::optional<XmlDocument> answer = XmlDocument::parseInPlace(event.takeBody());
            // A body that is not XML and an envelope without the expected response, such as one
            // holding a SOAP fault, both end as a null element and take the same way out.
            const XmlElement response = answer ? responseElement(*answer, call) : XmlElement();
            if (!response) {
                sessionEnded();
                onFault(wrongFormat());
                return;
            }
            // The element belongs to the local document, which is gone when this listener returns.
            onResponse(response);
        });
    client->addEventListener<HttpClientEvent>(
        HttpClientEvent::IO_ERROR, client, [onFault](const HttpClientEvent& event) {
            onFault(RemoteServiceError(event.status(), QStringLiteral("IO_ERROR"), event.data().value_or(QString())));
        });
    if (onSent)
        client->addEventListener<HttpClientEvent>(HttpClientEvent::SENT, client,
                                                  [onSent](const HttpClientEvent&) { onSent(); });
    // These settings and the listeners above must be in place before post starts the request.
    if (changesServer(call))
        client->sendOnce();
    // The Login carries the password; it goes to the site's own Authentication service and nowhere else.
    if (call.service == authenticationService)
        client->refuseRedirects();
    client->post(url, soapEnvelope(call), {{"SOAPAction", soapAction(call)}});
}

} // namespace kelvane
