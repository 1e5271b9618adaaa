/*
 * Checks a single SOAP call from the outside: what the server receives and what the caller gets
 * back, as a result or as an error with a code. Most tests start a server in one sign-in mode,
 * make one or more calls for a site and compare the outcome with the server's request record. That
 * record grows over the whole test, so expected operation lists include the earlier calls. Session
 * tests rely on calls for the same site object following one another.
 */
#include "TransportFixture.h"
#include "domain/records/KelvaneWeb.h"
#include "support/Waiting.h"

namespace kelvane {
namespace {

using standin::FaultKind;
using standin::SignInMode;
using enum ServiceAuthenticationMethodEnum;

class SoapCoreTest : public TransportFixture
{
protected:
    // Waits for the first callback, then lets the remaining events run, so that a second callback
    // for the same call would be counted and fail the check.
    std::shared_ptr<Outcome<QString>> call(const KelvaneSitePtr& site)
    {
        auto outcome = callSoap(KelvaneWeb::placeholder(site));
        EXPECT_TRUE(waitUntil([&] { return outcome->calls > 0; }));
        drainEvents();
        EXPECT_EQ(outcome->calls, 1);
        return outcome;
    }

    // Requests answered with 401 are left out, because a sign-in by challenge repeats the
    // operation and would list it more than once.
    QStringList operations() const
    {
        QStringList names;
        for (const auto& request : server->record().all())
            if (!request.operation.isEmpty() && request.status != 401)
                names.append(request.operation);
        return names;
    }
};

TEST_F(SoapCoreTest, AnAnswerReachesTheCallAsItsResponseElement)
{
    startServer();
    const auto outcome = call(site(WindowsBase));
    ASSERT_TRUE(outcome->result) << outcome->error->toString();
    EXPECT_TRUE(outcome->result->contains(u"<Web ")) << *outcome->result;

    const auto sent = requests(QStringLiteral("GetWeb"));
    ASSERT_FALSE(sent.empty());
    // The last request is the one to look at, since earlier ones may belong to the sign-in
    // handshake.
    EXPECT_EQ(sent.back().header(QStringLiteral("SOAPAction")),
              QStringLiteral("http://schemas.microsoft.com/sharepoint/soap/GetWeb"));
    EXPECT_EQ(sent.back().header(QStringLiteral("Content-Type")), QStringLiteral("text/xml; charset=utf-8"));
    EXPECT_EQ(sent.back().path, QStringLiteral("/sites/team/_vti_bin/Webs.asmx"));
}

TEST_F(SoapCoreTest, FailedAnswersBecomeErrorsWithTheirCodes)
{
    startServer();
    struct Case
    {
        const char* name;
        standin::FaultRule fault;
        // Holds the HTTP status where one arrived, even if the body was cut off afterwards; -1
        // where the connection ended without an answer; and 2000 where the answer arrived but was
        // not a usable response.
        int code;
        QString message;
    };
    const QString wrongFormat =
        QStringLiteral("Server response has the wrong format. This may be due to an authentication problem.");
    // Well-formed XML, but an envelope with no body inside. With status 200 it therefore counts as
    // the wrong format, while with status 500 its text is handed on as the error's details.
    const QByteArray faultBody = "<soap:Envelope xmlns:soap='http://schemas.xmlsoap.org/soap/envelope/'/>";
    const Case cases[] = {
        {"status 500",
         {.kind = FaultKind::Status, .status = 500, .body = faultBody},
         500,
         QStringLiteral("Server returned status 500")},
        {"status 404", {.kind = FaultKind::Status, .status = 404}, 404, QStringLiteral("Server returned status 404")},
        {"not XML", {.kind = FaultKind::Status, .status = 200, .body = "Service unavailable"}, 2000, wrongFormat},
        {"sign-in page", {.kind = FaultKind::LoginPage}, 2000, wrongFormat},
        {"redirect to sign-in", {.kind = FaultKind::RedirectToLogin}, 2000, wrongFormat},
        {"no envelope", {.kind = FaultKind::Status, .status = 200, .body = faultBody}, 2000, wrongFormat},
        {"dropped", {.kind = FaultKind::Drop}, -1, QStringLiteral("IO_ERROR")},
        {"cut body", {.kind = FaultKind::CutBody}, 200, QStringLiteral("IO_ERROR")},
    };
    for (const Case& test : cases) {
        // The table is const, so the operation and the repeat count are set on a copy.
        auto fault = test.fault;
        fault.operation = QStringLiteral("GetWeb");
        // Qt sends a request again once when a reused connection closes before the answer.
        fault.times = -1;
        // A rule with times -1 does not run out, so the previous case's rule has to go before the
        // next is added.
        server->faults().clear();
        server->faults().add(fault);
        const auto outcome = call(site(WindowsBase));
        ASSERT_TRUE(outcome->error) << test.name;
        // A connection closed after the sign-in is never a refused sign-in.
        EXPECT_EQ(outcome->error->errorID, test.code) << test.name;
        EXPECT_EQ(outcome->error->message, test.message) << test.name;
        if (test.code == 500) {
            EXPECT_EQ(std::get<QString>(outcome->error->errorDetails), QString::fromLatin1(faultBody));
        }
    }
}

// With Basic switched off the client is left with NTLM, whose very first message is refused. The
// caller must get that 401 as an error and not wait for a handshake that cannot go on.
TEST_F(SoapCoreTest, ARefusedNtlmOpeningMessageFailsTheCallWithTheServers401)
{
    auto refusing = options();
    refusing.basic = false;
    refusing.refuseNtlmOpening = true;
    startServer(refusing);
    const auto outcome = call(site(WindowsBase));
    ASSERT_TRUE(outcome->error);
    EXPECT_EQ(outcome->error->errorID, 401);
    EXPECT_EQ(outcome->error->message, QStringLiteral("Server returned status 401"));
}

TEST_F(SoapCoreTest, AFormsSiteSignsInOnceBeforeItsFirstCall)
{
    startServer(options(SignInMode::Forms));
    const auto forms = site(FormBase);
    EXPECT_TRUE(call(forms)->result);
    EXPECT_TRUE(call(forms)->result);
    // One Login for two calls: the second finds the session of the first.
    EXPECT_EQ(operations(), (QStringList{QStringLiteral("Login"), QStringLiteral("GetWeb"), QStringLiteral("GetWeb")}));

    const auto login = requests(QStringLiteral("Login")).front();
    EXPECT_TRUE(login.body.contains("<username>anna</username><password>Kelvane-Demo-1</password>"));
    for (const auto& request : server->record().all())
        EXPECT_EQ(request.header(QStringLiteral("Authorization")), QString());
}

TEST_F(SoapCoreTest, AWrongFormsPasswordFailsTheCallAndTheNextOneSignsInAgain)
{
    startServer(options(SignInMode::Forms));
    const auto forms = site(FormBase, anna, QStringLiteral("wrong"));
    auto outcome = call(forms);
    ASSERT_TRUE(outcome->error);
    EXPECT_EQ(outcome->error->errorID, 10001);
    EXPECT_EQ(outcome->error->message, QStringLiteral("PasswordNotMatch"));
    // After the refused sign-in the actual call is not sent at all.
    EXPECT_EQ(operations(), QStringList{QStringLiteral("Login")});

    forms->password = annasPassword;
    EXPECT_TRUE(call(forms)->result);
    // The list still begins with the failed Login. The second one shows that the refusal was not
    // remembered as a session.
    EXPECT_EQ(operations(), (QStringList{QStringLiteral("Login"), QStringLiteral("Login"), QStringLiteral("GetWeb")}));
}

TEST_F(SoapCoreTest, AnEndedFormsSessionFailsOneCallAndTheNextSignsIn)
{
    startServer(options(SignInMode::Forms));
    const auto forms = site(FormBase);
    ASSERT_TRUE(call(forms)->result);
    // Ends the sessions on the server alone; the client still holds its cookie and has no way to
    // know.
    server->sessions().expireAll();

    const auto failed = call(forms);
    ASSERT_TRUE(failed->error);
    // The client does not repeat the call by itself. The failure makes it drop the session, so the
    // next call signs in and the total comes to two.
    EXPECT_EQ(failed->error->errorID, 2000);
    EXPECT_TRUE(call(forms)->result);
    EXPECT_EQ(requests(QStringLiteral("Login")).size(), 2u);
}

// Both calls start before any answer can arrive, so neither finds a session to share and each
// signs in for itself.
TEST_F(SoapCoreTest, TwoCallsStartedTogetherSignInTwice)
{
    startServer(options(SignInMode::Forms));
    const auto forms = site(FormBase);
    auto first = callSoap(KelvaneWeb::placeholder(forms));
    auto second = callSoap(KelvaneWeb::placeholder(forms));
    ASSERT_TRUE(waitUntil([&] { return first->calls && second->calls; }));
    EXPECT_TRUE(first->result);
    EXPECT_TRUE(second->result);
    EXPECT_EQ(requests(QStringLiteral("Login")).size(), 2u);
}

TEST_F(SoapCoreTest, AClaimsSiteSendsItsCookieAndNoCredentials)
{
    startServer(options(SignInMode::Claims), true);
    const auto claims = site(Office365);
    // Without a cookie the server refuses with 403, and the client has nothing to sign in with on
    // its own.
    EXPECT_EQ(call(claims)->error->errorID, 403);

    // The session is opened directly on the server and its cookie is attached to the site's
    // address, after which the same call succeeds.
    HttpClient::associateCookie(*claims->url, QStringLiteral("FedAuth=") + server->sessions().open(anna));
    EXPECT_TRUE(call(claims)->result);
    for (const auto& request : server->record().all())
        EXPECT_EQ(request.header(QStringLiteral("Authorization")), QString());
}

} // namespace
} // namespace kelvane
