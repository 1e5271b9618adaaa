/*
 * Answers SOAP calls posted to service addresses. The path is split into web and service, the
 * request is checked and parsed, and then either the anonymous login runs or a handler chosen by
 * operation name fills the answer. Login works on the authenticator and session table alone; the
 * other operations run entirely under the model lock. Failures before parsing are plain HTTP
 * errors, while later ones are mostly SOAP faults.
 */
#include "server/http/SoapEndpoint.h"

#include "server/ops/OperationContext.h"
#include "server/soap/SoapAnswer.h"
#include "server/util/Xml.h"

#include <QRegularExpression>

namespace kelvane::standin {
namespace {

void send(httplib::Response& response, int status, const QByteArray& xml)
{
    response.status = status;
    response.set_content(xml.toStdString(), "text/xml; charset=utf-8");
}

} // namespace

std::optional<std::pair<QString, QString>> SoapEndpoint::split(const QString& path)
{
    // "/sites/a/_vti_bin/Lists.asmx" gives the web "sites/a" and the service "Lists"; directly
    // under the root the web part is empty. The pattern is anchored at the end, so anything after
    // ".asmx" makes the path no service address.
    static const QRegularExpression service(QStringLiteral("^(.*)/_vti_bin/([^/]+)\\.asmx$"),
                                            QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = service.match(path);
    if (!match.hasMatch())
        return std::nullopt;
    return std::pair{trimSlashes(match.captured(1)), match.captured(2)};
}

bool SoapEndpoint::isAnonymous(const QString& service)
{
    return service.compare(u"Authentication", Qt::CaseInsensitive) == 0;
}

void SoapEndpoint::login(ServerState& state, const SoapRequest& soap, httplib::Response& response)
{
    SoapAnswer answer(soap.spec());
    pugi::xml_node result = answer.result();
    // Mode only asks how the site signs in, so it is answered without checking a password.
    if (soap.spec().name == u"Mode") {
        result.text().set(state.options.signIn == SignInMode::Forms ? "Forms" : "Windows");
    } else if (state.options.signIn != SignInMode::Forms) {
        addElement(result, "ErrorCode", QStringLiteral("NotInFormsAuthenticationMode"));
    } else if (const auto account = state.authenticator.checkPassword(soap.text(QStringLiteral("username")),
                                                                      soap.text(QStringLiteral("password")))) {
        // The session is opened only after the password check. The cookie's name is also returned
        // in the body, so a client can pick the right cookie from the header.
        const QString name = state.authenticator.cookieName();
        const QString cookie = name + u'=' + state.sessions.open(account->login) + QStringLiteral("; path=/; HttpOnly")
            + (state.https ? QStringLiteral("; Secure") : QString());
        response.set_header("Set-Cookie", cookie.toStdString());
        addElement(result, "CookieName", name);
        addElement(result, "ErrorCode", QStringLiteral("NoError"));
        addElement(result, "TimeoutSeconds", QString::number(state.sessions.seconds()));
    } else {
        // A wrong password is still a 200 answer without a cookie; the client learns of it from
        // ErrorCode alone.
        addElement(result, "ErrorCode", QStringLiteral("PasswordNotMatch"));
        addElement(result, "TimeoutSeconds", QString::number(state.sessions.seconds()));
    }
    send(response, 200, answer.toXml());
}

void SoapEndpoint::handle(ServerState& state, const httplib::Request& request, httplib::Response& response,
                          const std::optional<Account>& account)
{
    // Dereferenced below without a check: route calls this method only after split has matched the
    // same path.
    const auto parts = split(QString::fromStdString(request.path));
    if (request.method != "POST") {
        response.status = 405;
        response.set_content("405 METHOD NOT ALLOWED", "text/plain");
        return;
    }
    // Parameters are cut off before comparing, so "text/xml; charset=utf-8" passes.
    if (QString::fromStdString(request.get_header_value("Content-Type")).section(u';', 0, 0).trimmed() != u"text/xml") {
        response.status = 415;
        response.set_content("415 UNSUPPORTED MEDIA TYPE", "text/plain");
        return;
    }
    auto read = SoapRequest::read(parts->second, QByteArray::fromStdString(request.body),
                                  QString::fromStdString(request.get_header_value("SOAPAction")));
    if (const SoapFault* fault = std::get_if<SoapFault>(&read)) {
        send(response, 500, fault->toXml());
        return;
    }
    // This refers into read, which therefore has to live until the answer is sent.
    const SoapRequest& soap = std::get<SoapRequest>(read);
    // Has to come before account is used, because an anonymous service is called without one.
    if (isAnonymous(parts->second)) {
        login(state, soap, response);
        return;
    }

    // Held until the answer is sent, because web points into the model, userOf may add a user, and
    // the handler works on both.
    const std::lock_guard lock(state.modelMutex);
    WebModel* web = state.model.web(parts->first);
    if (!web) {
        response.status = 404;
        response.set_content("404 NOT FOUND", "text/plain");
        return;
    }
    SoapAnswer answer(soap.spec());
    OperationContext context{.site = state.model,
                             .web = *web,
                             .request = soap,
                             .answer = answer,
                             .user = state.userOf(*account),
                             .canWrite = account->canWrite,
                             .origin = state.origin(request)};
    // A handler reports failure by throwing a SoapFault; the partly filled answer is then dropped,
    // and the fault goes out with status 500.
    try {
        handlerFor(soap.spec().name)(context);
    } catch (const SoapFault& fault) {
        send(response, 500, fault.toXml());
        return;
    }
    send(response, 200, answer.toXml());
}

} // namespace kelvane::standin
