// A session cookie, forced or stored, goes only to the scheme, host and port that it was set for.

#include "TransportFixture.h"
#include "sharepoint/documents/DocumentClient.h"
#include "sharepoint/http/OriginCookieJar.h"
#include "support/LoopbackListener.h"
#include "support/Waiting.h"

#include <QNetworkCookie>

namespace kelvane {
namespace {

using standin::SignInMode;
using enum ServiceAuthenticationMethodEnum;

// The jar compares scheme, host and effective port and leaves the path of the request alone.
// Letter case in the host makes no difference: the cookie is set for Team.Example and found for
// TEAM.EXAMPLE.
TEST(OriginCookieJar, GivesACookieBackOnlyToTheOriginThatSetIt)
{
    OriginCookieJar jar;
    QNetworkCookie session("FedAuth", "secret");
    // A cookie without a path of its own would take the directory of the URL that set it. The
    // /sites/b/ row would then miss for its path and prove nothing about the origin.
    session.setPath(QStringLiteral("/"));
    ASSERT_TRUE(jar.setCookiesFromUrl({session}, QUrl(QStringLiteral("https://Team.Example/sites/a/_vti_bin/x"))));

    struct Case
    {
        const char* url;
        bool sent;
    };
    // Port 443 is the default of https, so naming it changes nothing. The http address with :443
    // differs from the setting URL in scheme alone, the one with :8443 in port alone.
    const Case cases[] = {
        {"https://team.example/sites/b/", true}, {"https://TEAM.EXAMPLE:443/", true},
        {"http://team.example/sites/a/", false}, {"http://team.example:443/", false},
        {"https://team.example:8443/", false},   {"https://other.example/", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(jar.cookiesForUrl(QUrl(QString::fromLatin1(c.url))).size(), c.sent ? 1 : 0) << c.url;

    // Forgetting a site's sign-in finds its cookie wherever it is kept.
    EXPECT_TRUE(jar.deleteCookie(jar.cookiesForUrl(QUrl(QStringLiteral("https://team.example/"))).front()));
    EXPECT_TRUE(jar.cookiesForUrl(QUrl(QStringLiteral("https://team.example/"))).isEmpty());
}

// Adds a second server beside the fixture's own, for tests in which two sites share a host and
// differ in port.
class SessionScope : public TransportFixture
{
protected:
    void TearDown() override
    {
        // The fixture is torn down while the second server still exists. In a test that never made
        // one, the reset acts on an empty pointer and does nothing.
        TransportFixture::TearDown();
        other.reset();
    }

    std::unique_ptr<standin::StandinServer> other;
};

// The cookie is stored for the https form of the very address that is then fetched over http, so
// host and port match and only the scheme can keep it back.
TEST_F(SessionScope, AForcedCookieOfAnHttpsSiteDoesNotGoToPlainHttp)
{
    LoopbackListener listener;
    const QString plain = listener.address(QStringLiteral("sites/team/Shared%20Documents/Welcome.txt"));
    QString secure = plain;
    secure.replace(QStringLiteral("http:"), QStringLiteral("https:"));
    HttpClient::associateCookie(secure, QStringLiteral("FedAuth=secret"));

    auto* client = new HttpClient;
    const auto outcome = listen(*client);
    client->stream(plain);
    // The 404 and the single connection prove that the request really reached the listener.
    // Without them, the missing secret could just mean that nothing was sent.
    ASSERT_TRUE(waitUntil([&] { return outcome->ended(); }));
    EXPECT_EQ(outcome->status, 404);
    EXPECT_EQ(listener.connections(), 1);
    EXPECT_TRUE(listener.received().startsWith("GET /sites/team/")) << listener.received().toStdString();
    // The search covers all the bytes received, so the secret would be found in any header or in
    // the request line, not just under Cookie.
    EXPECT_FALSE(listener.received().contains("secret")) << listener.received().toStdString();
}

TEST_F(SessionScope, OneSitesFormsCookieDoesNotGoToAnotherSiteOnTheSameHost)
{
    startServer(options(SignInMode::Forms));
    const auto first = site(FormBase);
    const auto signedIn = callSoap(KelvaneWeb::placeholder(first));
    ASSERT_TRUE(waitUntil([&] { return signedIn->calls > 0; }));
    // The text after << is evaluated only when the assertion fails, so the error is not
    // dereferenced after a success.
    ASSERT_TRUE(signedIn->result) << signedIn->error->toString().toStdString();
    const auto login = requests(QStringLiteral("Login"));
    ASSERT_EQ(login.size(), 1u);
    const auto calls = requests(QStringLiteral("GetWeb"));
    ASSERT_FALSE(calls.empty());
    const QString cookie = calls.back().header(QStringLiteral("Cookie"));
    // An empty string is contained in every string, so with an empty cookie the comparison against
    // the second server's requests would fail for the wrong reason.
    ASSERT_FALSE(cookie.isEmpty()) << "the first site's call carries its session";

    // The second site is another server on the same host, at another port, where the visitor signs in.
    other = std::make_unique<standin::StandinServer>(options(SignInMode::Forms));
    // The same demo site at the same path leaves the port as the difference between the two
    // addresses.
    standin::demo::buildDemoSite(other->model(), {});
    ASSERT_TRUE(other->start());
    auto second =
        std::make_shared<KelvaneSite>(QStringLiteral("Other"), other->origin() + u'/' + standin::demo::teamSitePath);
    second->authMethod = FormBase;
    second->userName = visitor;
    second->password = visitorsPassword;
    // The test has a meaning only if both sites share their host name: a cookie kept by host alone
    // would then travel to the second server.
    ASSERT_EQ(QUrl(*second->url).host(), QUrl(*first->url).host());
    const auto outcome = callSoap(KelvaneWeb::placeholder(second));
    ASSERT_TRUE(waitUntil([&] { return outcome->calls > 0; }));
    EXPECT_TRUE(outcome->result) << outcome->error->toString().toStdString();

    const auto seen = other->record().all();
    ASSERT_FALSE(seen.empty());
    for (const auto& request : seen) {
        EXPECT_FALSE(request.header(QStringLiteral("Cookie")).contains(cookie)) << request.operation.toStdString();
        // Looks at the same mix-up from the server's side: no request there may count as Anna's,
        // whatever its Cookie header looks like.
        EXPECT_NE(request.login, anna) << request.operation.toStdString();
    }
}

// Both accounts use the same address, so the origin alone cannot tell their sessions apart; the
// account has to count as well.
TEST_F(SessionScope, TwoAccountsOnOneFormsSiteEachKeepTheirOwnSession)
{
    startServer(options(SignInMode::Forms));
    const auto annas = site(FormBase);
    const auto visitors = site(FormBase, visitor, visitorsPassword);

    // Anna signs in, then the visitor on the same address, then Anna asks again.
    for (const auto& signingIn : {annas, visitors, annas}) {
        const auto outcome = callSoap(KelvaneWeb::placeholder(signingIn));
        ASSERT_TRUE(waitUntil([&] { return outcome->calls > 0; }));
        ASSERT_TRUE(outcome->result) << outcome->error->toString().toStdString();
    }

    const auto calls = requests(QStringLiteral("GetWeb"));
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].login, anna);
    EXPECT_EQ(calls[1].login, visitor) << "the visitor's call went with Anna's session";
    EXPECT_EQ(calls[2].login, anna) << "Anna's call went with the visitor's session";
    const auto logins = requests(QStringLiteral("Login"));
    // Three calls with two sign-ins mean that Anna's second call used her first session again,
    // although the visitor had signed in between.
    ASSERT_EQ(logins.size(), 2u);
    EXPECT_FALSE(logins[1].header(QStringLiteral("Cookie")).contains(calls[0].header(QStringLiteral("Cookie"))));
}

TEST_F(SessionScope, AnHttpsSitesCredentialsAnswerNoChallengeOverPlainHttp)
{
    // The server answers plain http on the port that an https site names, as it would on port 80 of the same host:
    // an address that the server gave, or one that an attacker on the way rewrote.
    startServer();
    // Only the scheme is replaced and the port stays, so the site's address and the fetched one
    // differ in nothing else.
    KelvaneSite secure(QStringLiteral("Secure"),
                       address(QStringLiteral("sites/team")).replace(u"http:"_qs, u"https:"_qs));
    secure.userName = anna;
    secure.password = annasPassword;

    auto* client = createHttpClient(secure);
    const auto outcome = listen(*client);
    client->stream(address(QStringLiteral("sites/team/Shared%20Documents/Welcome.txt")));
    ASSERT_TRUE(waitUntil([&] { return outcome->ended(); }));
    // The challenge stays unanswered and its 401 becomes the final status.
    EXPECT_EQ(outcome->status, 401);
    for (const auto& request : server->record().all()) {
        // Qt opens an NTLM handshake by itself; its first message names nobody.
        const QString authorization = request.header(QStringLiteral("Authorization"));
        EXPECT_FALSE(authorization.startsWith(u"Basic", Qt::CaseInsensitive)) << authorization.toStdString();
        // An empty login means that the server recognised no account in the request, which also
        // covers schemes other than Basic.
        EXPECT_TRUE(request.login.isEmpty()) << authorization.toStdString();
    }
}

// The second pass changes the password on the same site object. If the password took part in
// finding the session, that pass would sign in again and the Login count would be 2.
TEST_F(SessionScope, ANewPasswordKeepsTheFormsSession)
{
    startServer(options(SignInMode::Forms));
    const auto annas = site(FormBase);
    for (const QString& password : {annasPassword, QStringLiteral("Changed-Elsewhere-3")}) {
        annas->password = password;
        const auto outcome = callSoap(KelvaneWeb::placeholder(annas));
        ASSERT_TRUE(waitUntil([&] { return outcome->calls > 0; }));
        EXPECT_TRUE(outcome->result) << outcome->error->toString().toStdString();
    }
    EXPECT_EQ(requests(QStringLiteral("Login")).size(), 1u);
    const auto calls = requests(QStringLiteral("GetWeb"));
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[1].login, anna);
}

} // namespace
} // namespace kelvane
