/*
 * Takes one request from arrival to answer and leaves a trace of it in the shared record. The
 * request is recorded first; sign-in pages are served without an account, and what remains is
 * authenticated, matched against the waiting faults and routed to the SOAP or document endpoint. A
 * fault acts either before routing, where it can replace the answer, or afterwards on an answer
 * already made. Each return from handle first writes the outcome to the entry recorded at the
 * start.
 */
#include "server/http/RequestHandler.h"

#include "server/faults/AnswerMutator.h"
#include "server/faults/ConnectionCutter.h"
#include "server/http/DocumentEndpoint.h"
#include "server/http/SignInPage.h"
#include "server/http/SoapEndpoint.h"
#include "server/soap/SoapRequest.h"

namespace kelvane::standin {
namespace {

RecordedRequest recordOf(const httplib::Request& request)
{
    RecordedRequest recorded{.method = QString::fromStdString(request.method),
                             .path = DocumentEndpoint::pathOf(request.target),
                             .target = QString::fromStdString(request.target),
                             .body = QByteArray::fromStdString(request.body)};
    for (const auto& [name, value] : request.headers)
        recorded.headers.push_back({QString::fromStdString(name), QString::fromStdString(value)});
    if (request.has_header("SOAPAction"))
        recorded.operation = SoapRequest::operationOf(QString::fromStdString(request.get_header_value("SOAPAction")));
    return recorded;
}

void cut(const httplib::Request& request)
{
    cutConnection(request.remote_addr, request.remote_port, request.local_port);
}

} // namespace

void RequestHandler::handle(ServerState& state, const httplib::Request& request, httplib::Response& response)
{
    const RecordedRequest recorded = recordOf(request);
    // Recorded before anything can refuse or cut the request, so failed ones show up too; the
    // index is kept to fill in login and status later.
    const qsizetype index = state.record.add(recorded);
    // Comes before authentication, since a visitor has no session yet, and before the faults, so a
    // sign-in page uses none up.
    if (SignInPage::isPagePath(recorded.path)) {
        SignInPage::handle(state, request, response);
        state.record.setOutcome(index, {}, response.status);
        return;
    }
    const auto service = SoapEndpoint::split(recorded.path);
    std::optional<Account> account;
    // Paths other than an anonymous service need an account; for such a service it stays empty,
    // and so does the recorded login.
    if (!service || !SoapEndpoint::isAnonymous(service->second)) {
        account = state.authenticator.authenticate(request, response);
        if (!account) {
            state.record.setOutcome(index, {}, response.status);
            return;
        }
    }
    const QString login = account ? account->login : QString();
    const auto fault = state.faults.take(recorded.method, recorded.path, recorded.operation);
    if (fault && faultBefore(state, *fault, request, response)) {
        state.record.setOutcome(index, login, response.status);
        return;
    }
    route(state, request, response, account);
    // Adding the index gives each request its own, repeatable seed: 7 at index 3 mutates with 10.
    // Only the body changes; status and headers stay as routed.
    if (fault && fault->kind == FaultKind::Mutate)
        response.body =
            mutateAnswer(QByteArray::fromStdString(response.body), fault->seed + quint32(index)).toStdString();
    else if (fault)
        faultAfter(*fault, request, response);
    state.record.setOutcome(index, login, response.status);
}

void RequestHandler::route(ServerState& state, const httplib::Request& request, httplib::Response& response,
                           const std::optional<Account>& account)
{
    if (const auto service = SoapEndpoint::split(QString::fromStdString(request.path))) {
        SoapEndpoint::handle(state, request, response, account);
    } else if (request.method == "GET" || request.method == "HEAD") {
        DocumentEndpoint::get(state, request, response);
    } else if (request.method == "PUT") {
        DocumentEndpoint::put(state, request, response, *account);
    } else {
        response.status = 405;
        response.set_content("405 METHOD NOT ALLOWED", "text/plain");
    }
}

bool RequestHandler::faultBefore(ServerState& state, const FaultRule& fault, const httplib::Request& request,
                                 httplib::Response& response)
{
    switch (fault.kind) {
    case FaultKind::Status:
        response.status = fault.status;
        // An empty body falls back to a fixed text, and a first character of "<" is what gets the
        // body sent as XML.
        response.set_content(fault.body.isEmpty() ? std::string("Injected fault") : fault.body.toStdString(),
                             fault.body.startsWith('<') ? "text/xml; charset=utf-8" : "text/plain");
        for (const auto& [name, value] : fault.headers)
            response.set_header(name.toStdString(), value.toStdString());
        return true;
    case FaultKind::LoginPage:
        response.status = 200;
        response.set_content(SignInPage::page(QStringLiteral("/_layouts/login.aspx")).toStdString(),
                             "text/html; charset=utf-8");
        return true;
    case FaultKind::RedirectToLogin:
        response.status = 302;
        response.set_header("Location", "/_layouts/login.aspx?ReturnUrl=" + request.path);
        return true;
    case FaultKind::Hang:
        // Waits for a release or the time limit, then closes the connection unanswered. The model
        // lock is not held here, so other requests can go on meanwhile.
        state.faults.hang(longestHang);
        cut(request);
        return true;
    case FaultKind::Hold:
        // Waits in the same way but returns false, so the request is then routed and answered
        // normally; faultAfter does nothing for this kind.
        state.faults.hang(longestHang);
        return false;
    case FaultKind::Drop:
        cut(request);
        return true;
    // These need a finished answer to work on, so handle applies them after route.
    case FaultKind::CutBody:
    case FaultKind::LoseAnswer:
    case FaultKind::Mutate:
        return false;
    }
    return false;
}

void RequestHandler::faultAfter(const FaultRule& fault, const httplib::Request& request, httplib::Response& response)
{
    // The request has already been carried out, so a change it asked for may be in the model
    // although the client gets no answer.
    if (fault.kind == FaultKind::LoseAnswer) {
        cut(request);
        return;
    }
    if (fault.kind != FaultKind::CutBody)
        return;
    // The headers promise the whole body; half of it arrives before the connection closes.
    auto body = std::make_shared<std::string>(std::move(response.body));
    // A moved-from string has unspecified content; emptying it leaves the provider as the only
    // source of the body.
    response.body.clear();
    const std::string type = response.get_header_value("Content-Type");
    // The type is read first and the header then erased, because set_content_provider adds it
    // again and would leave two.
    response.headers.erase("Content-Type");
    // The lambda shares ownership of the body because it runs after this method has returned. For
    // 1000 bytes it announces 1000, writes 500 and returns false, which makes the library give up
    // the transfer.
    response.set_content_provider(body->size(), type, [body](size_t offset, size_t, httplib::DataSink& sink) {
        if (offset == 0)
            sink.write(body->data(), body->size() / 2);
        return false;
    });
}

} // namespace kelvane::standin
