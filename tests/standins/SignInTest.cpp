/*
 * Exercises the ways to sign in to the server: Basic and NTLM for Windows sites, the Login
 * operation for forms sites, the sign-in page for claims sites, and HTTPS beneath them. Tests
 * choose the mode through ServerOptions before they start the server, then send the same GetWeb
 * request with different credentials or cookies and compare status and headers. Where the answer
 * alone does not tell enough, they read the server's record of requests.
 */
#include "StandinFixture.h"
#include "server/tls/SelfSignedCertificate.h"
#include "support/Waiting.h"

#include <QAuthenticator>
#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <openssl/pem.h>

namespace kelvane::standin {
namespace {

// Has no SetUp that starts a server, because the options differ from test to test; each test calls
// startServer itself before it uses client() or server.
class SignInTest : public StandinFixture
{
protected:
    std::string getWeb() const
    {
        return envelope(QStringLiteral("GetWeb"), soapNamespace, QStringLiteral("<webUrl/>")).toStdString();
    }

    // Without a cookie no Cookie header is sent at all, so the same helper serves anonymous and
    // signed-in requests.
    httplib::Headers soapHeaders(const QString& operation, const std::string& cookie = {}) const
    {
        httplib::Headers headers{{"SOAPAction", (soapNamespace + operation).toStdString()}};
        if (!cookie.empty())
            headers.emplace("Cookie", cookie);
        return headers;
    }

    // User and password go into the XML as they are, so they must not contain markup characters.
    // The two-argument form of arg() replaces both places in one pass, so a "%2" inside the user
    // name would stay untouched.
    httplib::Result formsLogin(const char* user, const char* password)
    {
        const QString body = envelope(QStringLiteral("Login"), soapNamespace,
                                      QStringLiteral("<username>%1</username><password>%2</password>")
                                          .arg(QString::fromUtf8(user), QString::fromUtf8(password)));
        return client().Post("/sites/team/_vti_bin/Authentication.asmx", soapHeaders(QStringLiteral("Login")),
                             body.toStdString(), "text/xml; charset=utf-8");
    }

    /// A request through Qt's own HTTP stack, which answers NTLM challenges.
    struct QtOutcome
    {
        // Stays 0 when no HTTP response came, since a missing attribute converts to 0.
        int status = 0;
        // How often Qt asked for credentials during the request.
        int asked = 0;
    };
    // Posts GetWeb and leaves the choice of scheme and the handshake to Qt. The same credentials
    // are supplied each time it asks.
    QtOutcome qtRequest(const QString& user, const QString& password)
    {
        // A manager of its own for each call: Qt caches credentials and connections per manager,
        // and a login that worked before would otherwise hide a wrong password.
        QNetworkAccessManager manager;
        QtOutcome outcome;
        QObject::connect(&manager, &QNetworkAccessManager::authenticationRequired, &manager,
                         [&](QNetworkReply*, QAuthenticator* authenticator) {
                             ++outcome.asked;
                             authenticator->setUser(user);
                             authenticator->setPassword(password);
                         });
        QNetworkRequest request(QUrl(server->origin() + QStringLiteral("/sites/team/_vti_bin/Webs.asmx")));
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("text/xml; charset=utf-8"));
        request.setRawHeader("SOAPAction", (soapNamespace + QStringLiteral("GetWeb")).toUtf8());
        QNetworkReply* reply = manager.post(request, QByteArray::fromStdString(getWeb()));
        // EXPECT and not ASSERT, because ASSERT returns without a value and does not compile in a
        // function that returns one.
        EXPECT_TRUE(waitUntil([&] { return reply->isFinished(); }));
        outcome.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // The caller of post() owns the reply; the status has to be read before this.
        delete reply;
        return outcome;
    }
};

TEST_F(SignInTest, WindowsSitesChallengeAndTakeBasic)
{
    startServer();
    // No Authorization header, so the answer shows the plain challenge.
    const auto anonymous =
        client().Post("/sites/team/_vti_bin/Webs.asmx", soapHeaders(QStringLiteral("GetWeb")), getWeb(), "text/xml");
    ASSERT_TRUE(anonymous);
    EXPECT_EQ(anonymous->status, 401);
    // Each scheme comes in a header of its own, so the whole range is collected; get_header_value
    // would return just one. The comparison below includes the order.
    std::vector<std::string> offered;
    for (auto [at, end] = anonymous->headers.equal_range("WWW-Authenticate"); at != end; ++at)
        offered.push_back(at->second);
    EXPECT_EQ(offered, (std::vector<std::string>{"Negotiate", "NTLM", "Basic realm=\"127.0.0.1\""}));
    EXPECT_EQ(anonymous->get_header_value("Content-Type"), "text/plain");

    struct Case
    {
        const char* name;
        std::string authorization;
        int status;
    };
    // The user name works bare or with the domain TEAM, while another domain is refused even with
    // the right password. The last case splits the Base64 text with a line break and a space, and
    // must be refused as well.
    const Case cases[] = {
        {"right password", "Basic " + QByteArray("anna:Kelvane-Demo-1").toBase64().toStdString(), 200},
        {"with the domain", "Basic " + QByteArray("TEAM\\anna:Kelvane-Demo-1").toBase64().toStdString(), 200},
        {"another domain", "Basic " + QByteArray("OTHER\\anna:Kelvane-Demo-1").toBase64().toStdString(), 401},
        {"wrong password", "Basic " + QByteArray("anna:guess").toBase64().toStdString(), 401},
        {"a line break in the Base64", "Basic YW5uYTpLZWx2YW5l\r\n LURlbW8tMQ==", 401},
    };
    for (const Case& test : cases) {
        httplib::Headers headers = soapHeaders(QStringLiteral("GetWeb"));
        headers.emplace("Authorization", test.authorization);
        const auto result = client().Post("/sites/team/_vti_bin/Webs.asmx", headers, getWeb(), "text/xml");
        // The result is empty when the connection fails, and reading it would then be invalid, so
        // the test stops here.
        ASSERT_TRUE(result) << test.name;
        EXPECT_EQ(result->status, test.status) << test.name;
    }
    // Refused requests are recorded too: the last entry belongs to the last case of the table.
    EXPECT_EQ(server->record().all().back().status, 401);
}

// As IIS does: Windows authentication alone, or Basic alone.
TEST_F(SignInTest, WindowsSitesAnswerASchemeTheyDoNotOfferWithTheirChallenge)
{
    struct Case
    {
        const char* name;
        bool basic;
        bool ntlm;
        std::string authorization;
        std::vector<std::string> offered;
    };
    // The first case sends a correct password and is still refused, because Basic is switched off.
    // The expected lists also show that the ntlm option governs both Negotiate and NTLM.
    const Case cases[] = {
        {"without Basic",
         false,
         true,
         "Basic " + QByteArray("anna:Kelvane-Demo-1").toBase64().toStdString(),
         {"Negotiate", "NTLM"}},
        // The opening message as Qt and curl send it.
        {"Basic alone",
         true,
         false,
         "NTLM TlRMTVNTUAABAAAAB4IIAAAAAAAAAAAAAAAAAAAAAAA=",
         {"Basic realm=\"127.0.0.1\""}},
    };
    for (const Case& test : cases) {
        auto options = defaultOptions();
        options.basic = test.basic;
        options.ntlm = test.ntlm;
        // The schemes are fixed by the options at the start, so each case needs a server of its
        // own.
        startServer(options);
        httplib::Headers headers = soapHeaders(QStringLiteral("GetWeb"));
        headers.emplace("Authorization", test.authorization);
        const auto refused = client().Post("/sites/team/_vti_bin/Webs.asmx", headers, getWeb(), "text/xml");
        ASSERT_TRUE(refused) << test.name;
        EXPECT_EQ(refused->status, 401) << test.name;
        std::vector<std::string> offered;
        for (auto [at, end] = refused->headers.equal_range("WWW-Authenticate"); at != end; ++at)
            offered.push_back(at->second);
        EXPECT_EQ(offered, test.offered) << test.name;
        // Shuts this server down before the next case starts another.
        server.reset();
    }
}

TEST_F(SignInTest, AServerCanRefuseNtlmsOpeningMessageWithABareChallenge)
{
    // The 32-byte opening message without a version, as Qt and curl send it.
    QByteArray opening("NTLMSSP\0", 8);
    // The explicit length 8 above keeps the zero byte that ends the signature; without it the text
    // would stop at seven bytes. With the 4, 4, 8 and 8 bytes added here the message has 32.
    opening += QByteArray::fromHex("01000000"
                                   "07820800"
                                   "0000000000000000"
                                   "0000000000000000");
    ASSERT_EQ(opening.size(), 32);
    for (const bool refuse : {false, true}) {
        auto options = defaultOptions();
        options.refuseNtlmOpening = refuse;
        startServer(options);
        httplib::Headers headers = soapHeaders(QStringLiteral("GetWeb"));
        headers.emplace("Authorization", "NTLM " + opening.toBase64().toStdString());
        const auto answer = client().Post("/sites/team/_vti_bin/Webs.asmx", headers, getWeb(), "text/xml");
        ASSERT_TRUE(answer);
        // Both settings answer 401, so the status does not tell them apart; the offered headers
        // do.
        EXPECT_EQ(answer->status, 401);
        std::vector<std::string> offered;
        for (auto [at, end] = answer->headers.equal_range("WWW-Authenticate"); at != end; ++at)
            offered.push_back(at->second);
        // A refusal looks just like the answer to a request without credentials: all three schemes
        // and no NTLM data.
        if (refuse) {
            EXPECT_EQ(offered, (std::vector<std::string>{"Negotiate", "NTLM", "Basic realm=\"127.0.0.1\""}));
        } else {
            ASSERT_EQ(offered.size(), 1u);
            // Twelve Base64 characters stand for nine bytes: the eight of the signature and the
            // first of the message type. The rest holds a challenge that varies, so only this
            // prefix is compared.
            EXPECT_TRUE(offered.front().starts_with("NTLM TlRMTVNTUAAC")) << offered.front();
        }
        server.reset();
    }
}

TEST_F(SignInTest, AServerDoesNotStartOnAPortInUse)
{
    startServer();
    auto options = defaultOptions();
    // The port the first server is listening on, so binding it a second time must fail.
    options.port = server->port();
    StandinServer second(options);
    EXPECT_FALSE(second.start());
    // The first one still answers alone.
    const auto answer = client().Get("/sites/team/_vti_bin/Webs.asmx");
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 401);
    // The single entry is the GET above, which shows that it reached the first server and that the
    // failed start left no trace there.
    EXPECT_EQ(server->record().size(), 1);
}

TEST_F(SignInTest, WindowsSitesTakeNtlmFromQt)
{
    startServer();
    const QtOutcome good = qtRequest(QStringLiteral("TEAM\\anna"), QStringLiteral("Kelvane-Demo-1"));
    EXPECT_EQ(good.status, 200);
    // The server also offers Basic, so status 200 alone would not prove that NTLM was used. The
    // handshake takes several requests, and one of them must carry the final message.
    bool sawNtlm = false;
    for (const RecordedRequest& request : server->record().all())
        sawNtlm |= request.header(QStringLiteral("Authorization")).contains(u"TlRMTVNTUAAD");
    EXPECT_TRUE(sawNtlm) << "an NTLM authenticate message";
    // The record holds the bare name, although the client signed in with the domain in front.
    EXPECT_EQ(server->record().all().back().login, u"anna");

    // Drops the entries of the successful login, so that the limit below counts only the second
    // attempt.
    server->record().clear();
    const QtOutcome wrong = qtRequest(QStringLiteral("TEAM\\anna"), QStringLiteral("not it"));
    EXPECT_EQ(wrong.status, 401);
    // Guards against a client and server that challenge each other over and over, since the
    // handler would supply the same wrong password each time. The limit leaves room for the steps
    // of the handshake.
    EXPECT_LE(server->record().size(), 6) << "a wrong password ends soon";
}

TEST_F(SignInTest, FormsSitesLogInThroughTheAuthenticationService)
{
    ServerOptions options = defaultOptions();
    options.signIn = SignInMode::Forms;
    startServer(options);

    const auto refused = formsLogin("anna", "guess");
    ASSERT_TRUE(refused);
    // A failed login is still HTTP 200; the error code in the body and the missing cookie are what
    // tell the client.
    EXPECT_EQ(refused->status, 200);
    EXPECT_NE(refused->body.find("<ErrorCode>PasswordNotMatch</ErrorCode>"), std::string::npos);
    EXPECT_EQ(refused->body.find("CookieName"), std::string::npos);
    EXPECT_FALSE(refused->has_header("Set-Cookie"));

    const auto accepted = formsLogin("anna", "Kelvane-Demo-1");
    EXPECT_NE(accepted->body.find("<ErrorCode>NoError</ErrorCode>"), std::string::npos);
    EXPECT_NE(accepted->body.find("<TimeoutSeconds>1800</TimeoutSeconds>"), std::string::npos);
    // Keeps the name and value and drops the attributes: ".ASPXAUTH=abc; path=/" becomes
    // ".ASPXAUTH=abc". Without a semicolon, find gives npos and the whole text is kept.
    const std::string cookie =
        accepted->get_header_value("Set-Cookie").substr(0, accepted->get_header_value("Set-Cookie").find(';'));
    // rfind with position 0 can match only at the very start, so this is a test for a prefix.
    EXPECT_EQ(cookie.rfind(".ASPXAUTH=", 0), 0u);

    const auto signedIn = client().Post("/sites/team/_vti_bin/Webs.asmx", soapHeaders(QStringLiteral("GetWeb"), cookie),
                                        getWeb(), "text/xml");
    EXPECT_EQ(signedIn->status, 200);

    // Ends the sessions at once, in place of a wait for the 1800 seconds announced above. The next
    // request sends the same cookie, so the session is all that changed.
    server->sessions().expireAll();
    const auto expired = client().Post("/sites/team/_vti_bin/Webs.asmx", soapHeaders(QStringLiteral("GetWeb"), cookie),
                                       getWeb(), "text/xml");
    // The client does not follow redirects by itself, so the 302 is visible and the test fetches
    // the login page in a request of its own.
    EXPECT_EQ(expired->status, 302);
    const std::string location = expired->get_header_value("Location");
    EXPECT_EQ(location.rfind("/_layouts/login.aspx?ReturnUrl=", 0), 0u);
    const Reply page = replyOf(client().Get(location.c_str()));
    EXPECT_EQ(page.status, 200);
    EXPECT_TRUE(page.wellFormed) << "an XHTML page, no SOAP envelope";
    EXPECT_TRUE(page.first("form"));
}

TEST_F(SignInTest, WindowsSitesAreNotInFormsMode)
{
    startServer();
    // The credentials are right, so the error code can come only from the mode of the site.
    const auto reply = formsLogin("anna", "Kelvane-Demo-1");
    EXPECT_NE(reply->body.find("<ErrorCode>NotInFormsAuthenticationMode</ErrorCode>"), std::string::npos);
}

TEST_F(SignInTest, ClaimsSitesWantTheCookieOfTheSignInPage)
{
    ServerOptions options = defaultOptions();
    options.signIn = SignInMode::Claims;
    startServer(options);
    // A claims site answers this anonymous SOAP call with 403, where a Windows site sends 401 with
    // a challenge and a forms site redirects.
    const auto anonymous =
        client().Post("/sites/team/_vti_bin/Webs.asmx", soapHeaders(QStringLiteral("GetWeb")), getWeb(), "text/xml");
    EXPECT_EQ(anonymous->status, 403);
    EXPECT_FALSE(Reply(replyOf(anonymous)).wellFormed);

    const Reply form = replyOf(client().Get("/_forms/default.aspx?ReturnUrl=%2Fsites%2Fteam"));
    EXPECT_EQ(attribute(form.first("form"), "method"), u"post");

    // Params are posted as a URL-encoded form, as a browser would submit the page.
    const httplib::Params wrong{{"username", "anna"}, {"password", "guess"}};
    const auto again = client().Post("/_forms/default.aspx?ReturnUrl=%2Fsites%2Fteam", wrong);
    // A wrong password shows the page again with 200; success is the redirect with a cookie.
    EXPECT_EQ(again->status, 200);
    EXPECT_FALSE(again->has_header("Set-Cookie"));

    const httplib::Params right{{"username", "anna"}, {"password", "Kelvane-Demo-1"}};
    const auto signedIn = client().Post("/_forms/default.aspx?ReturnUrl=%2Fsites%2Fteam", right);
    EXPECT_EQ(signedIn->status, 302);
    // The target is the decoded ReturnUrl: %2Fsites%2Fteam becomes /sites/team.
    EXPECT_EQ(signedIn->get_header_value("Location"), "/sites/team");
    const std::string setCookie = signedIn->get_header_value("Set-Cookie");
    EXPECT_EQ(setCookie.rfind("FedAuth=", 0), 0u);
    const std::string cookie = setCookie.substr(0, setCookie.find(';'));
    EXPECT_EQ(
        client()
            .Post("/sites/team/_vti_bin/Webs.asmx", soapHeaders(QStringLiteral("GetWeb"), cookie), getWeb(), "text/xml")
            ->status,
        200);

    // A browser goes through the sign-in page and lands on the site.
    const auto browsing = client().Get("/sites/team", {{"Accept", "text/html,application/xhtml+xml"}});
    EXPECT_EQ(browsing->status, 302);
    // The HTTP library decodes Location headers.
    EXPECT_EQ(browsing->get_header_value("Location"), "/_forms/default.aspx?ReturnUrl=/sites/team");
    // The cookie from the form login opens the home page as well as the SOAP services.
    const auto home = client().Get("/sites/team", {{"Accept", "text/html"}, {"Cookie", cookie}});
    EXPECT_EQ(home->status, 200);
    EXPECT_NE(home->body.find("<title>Team Site</title>"), std::string::npos);

    // The page goes back only to paths of this server.
    const auto elsewhere = client().Post("/_forms/default.aspx?ReturnUrl=%2F%2Fevil.example%2F", right);
    // This ReturnUrl decodes to a value that begins with two slashes. It looks like a path, but a
    // browser would read what follows as a host name, so the root of the server is used.
    EXPECT_EQ(elsewhere->get_header_value("Location"), "/");
}

TEST_F(SignInTest, HttpsWithACertificateTheClientTrusts)
{
    const SelfSignedCertificate certificate = SelfSignedCertificate::generate();
    ServerOptions options = defaultOptions();
    // Certificate and key go in together as PEM text; with them the server speaks HTTPS and its
    // origin begins with https.
    options.certificatePem = certificate.certificatePem;
    options.privateKeyPem = certificate.privateKeyPem;
    startServer(options);
    ASSERT_TRUE(server->isHttps());
    ASSERT_TRUE(server->origin().startsWith(u"https://127.0.0.1:"));

    httplib::SSLClient trusting("127.0.0.1", server->port());
    // The BIO reads from the certificate's own buffer without copying it, so that buffer must live
    // until the BIO is freed.
    BIO* text = BIO_new_mem_buf(certificate.certificatePem.constData(), int(certificate.certificatePem.size()));
    X509* trusted = PEM_read_bio_X509(text, nullptr, nullptr, nullptr);
    X509_STORE* store = X509_STORE_new();
    // The store takes its own reference to the certificate, so ours can be released right after.
    X509_STORE_add_cert(store, trusted);
    X509_free(trusted);
    BIO_free(text);
    // The client takes over the store, so it must not be freed here.
    trusting.set_ca_cert_store(store);
    trusting.enable_server_certificate_verification(true);
    trusting.set_basic_auth("anna", "Kelvane-Demo-1");
    const auto reply =
        trusting.Post("/sites/team/_vti_bin/Webs.asmx", soapHeaders(QStringLiteral("GetWeb")), getWeb(), "text/xml");
    ASSERT_TRUE(reply) << httplib::to_string(reply.error());
    EXPECT_EQ(reply->status, 200);
    // The addresses inside the reply must carry the https origin too, not just the connection.
    EXPECT_NE(reply->body.find(("Url=\"" + server->origin() + QStringLiteral("/sites/team\"")).toStdString()),
              std::string::npos);

    // The counterpart: this client was not given the certificate, so the handshake fails and the
    // result is empty. It shows that the success above came from the added trust.
    httplib::SSLClient wary("127.0.0.1", server->port());
    wary.enable_server_certificate_verification(true);
    EXPECT_FALSE(wary.Get("/"));
}

} // namespace
} // namespace kelvane::standin
