/*
 * Runs HttpClient against a test server and checks both sides of each exchange: the events and
 * status that the client reports, and the requests, headers and logins that the server recorded.
 * Most tests set the server's options, start it, post through postGetWeb and compare. Associated
 * cookies, refused Basic headers and open connections outlast a single client, so within a test
 * the order of the requests matters. Where requests are counted after earlier ones, the record is
 * cleared or its size noted first.
 */
#include "TransportFixture.h"
#include "domain/settings/GlobalSettingsManager.h"
#include "sharepoint/http/HttpSessions.h"
#include "support/Waiting.h"

#include <QFile>
#include <QRandomGenerator>

namespace kelvane {
namespace {

using standin::FaultKind;
using standin::SignInMode;

// The helper makes a new client for each call, so whatever one call passes on to the next is kept
// outside the client.
class HttpClientTest : public TransportFixture
{
protected:
    /// Posts Webs.GetWeb with these credentials and waits for the end.
    std::shared_ptr<HttpOutcome> postGetWeb(const std::optional<std::pair<QString, QString>>& credentials,
                                            const std::optional<QString>& domain = {})
    {
        auto* client = new HttpClient;
        // Without credentials nothing is set at all, and the request depends on an associated
        // cookie. Credentials are set for the origin, although the post goes to an address below
        // it.
        if (credentials)
            client->setCredentials(server->origin(), domain, credentials->first, credentials->second);
        auto outcome = listen(*client);
        client->post(address(QStringLiteral("sites/team/_vti_bin/Webs.asmx")), getWebEnvelope(), getWebHeaders());
        // Ending includes failing, so callers still have to check the event or the status.
        EXPECT_TRUE(waitUntil([&] { return outcome->ended(); }));
        return outcome;
    }

    std::pair<QString, QString> annasCredentials() const { return {anna, annasPassword}; }
};

TEST_F(HttpClientTest, CookiesAreKeptBySchemeHostAndPortInLowerCase)
{
    // Path and letter case drop out of the key, but an explicit port stays in it. The two calls
    // therefore make two entries, one for the host alone and one with :443, although both name the
    // default port of https.
    HttpClient::associateCookie(QStringLiteral("https://Team.Example/Sites/A"), QStringLiteral("FedAuth=1"));
    HttpClient::associateCookie(QStringLiteral("https://team.example:443/x"), QStringLiteral("FedAuth=2"));
    EXPECT_EQ(HttpClient::getCookie(QStringLiteral("https://team.example/b")), QStringLiteral("FedAuth=1"));
    EXPECT_EQ(HttpClient::getCookie(QStringLiteral("HTTPS://TEAM.EXAMPLE:443")), QStringLiteral("FedAuth=2"));
    EXPECT_EQ(HttpClient::getCookie(QStringLiteral("https://other.example/")), std::nullopt);
    // An https site's cookie would go in clear to a plain address of the same host.
    EXPECT_EQ(HttpClient::getCookie(QStringLiteral("http://team.example/b")), std::nullopt);
    // The port matches an entry here, but the scheme does not, and that alone has to keep the
    // cookie back.
    EXPECT_EQ(HttpClient::getCookie(QStringLiteral("http://team.example:443/b")), std::nullopt);

    // Passing no cookie removes the entry of that one key. The entry with :443 is still there
    // until removeAllAssociatedCookies.
    HttpClient::associateCookie(QStringLiteral("https://team.example/"), std::nullopt);
    EXPECT_EQ(HttpClient::getCookie(QStringLiteral("https://team.example/b")), std::nullopt);
    HttpClient::removeAllAssociatedCookies();
    EXPECT_EQ(HttpClient::getCookie(QStringLiteral("https://team.example:443")), std::nullopt);
}

TEST_F(HttpClientTest, BasicGoesAheadOverHttpsWithoutLineBreaks)
{
    // Long enough that a MIME encoder would break the line.
    const QString password = QStringLiteral("Kelvane-Demo-1-") + QString(60, u'x');
    auto serverOptions = options();
    serverOptions.accounts.front().password = password;
    startServer(serverOptions, true);

    const auto outcome = postGetWeb(std::pair{anna, password});
    EXPECT_EQ(outcome->status, 200);
    const auto sent = requests(QStringLiteral("GetWeb"));
    // A single request shows that the header went out at once, without waiting for a challenge.
    ASSERT_EQ(sent.size(), 1u);
    // The password has 75 characters and would alone take 100 in base64, beyond the 76 that a MIME
    // line may hold. Comparing the whole header finds a line break at whatever place.
    EXPECT_EQ(sent[0].header(QStringLiteral("Authorization")),
              QStringLiteral("Basic ") + QString::fromLatin1((anna + u':' + password).toUtf8().toBase64()));
    EXPECT_EQ(sent[0].login, anna);
}

TEST_F(HttpClientTest, OverHttpCredentialsOnlyAnswerTheChallenge)
{
    startServer();
    const auto outcome = postGetWeb(annasCredentials());
    EXPECT_EQ(outcome->status, 200);
    const auto sent = requests(QStringLiteral("GetWeb"));
    // At least two: the opening request without credentials, and one that answers the challenge.
    ASSERT_GE(sent.size(), 2u);
    // A header that was not sent reads as an empty string.
    EXPECT_EQ(sent.front().header(QStringLiteral("Authorization")), QString());
    EXPECT_EQ(sent.back().login, anna);
}

TEST_F(HttpClientTest, NtlmWithADomainSendsNoBasicHeader)
{
    auto serverOptions = options();
    // With Basic switched off at the server, only NTLM can lead to the 200 expected below.
    serverOptions.basic = false;
    startServer(serverOptions, true);
    const auto outcome = postGetWeb(annasCredentials(), QStringLiteral("TEAM"));
    EXPECT_EQ(outcome->status, 200);
    const auto sent = requests(QStringLiteral("GetWeb"));
    for (const auto& request : sent)
        EXPECT_FALSE(request.header(QStringLiteral("Authorization")).startsWith(u"Basic"));
    // The loop above passes on an empty record as well, so the test makes sure here that something
    // was sent before it looks at the last request.
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.back().login, anna);
}

TEST_F(HttpClientTest, AWrongPasswordEndsIn401WithoutRetrying)
{
    startServer(options(), true);
    auto outcome = postGetWeb(std::pair{anna, QStringLiteral("wrong")});
    // A refused sign-in is a finished exchange: it ends in COMPLETE with status 401, not in
    // IO_ERROR.
    EXPECT_EQ(outcome->types, std::vector{HttpClientEvent::COMPLETE});
    EXPECT_EQ(outcome->status, 401);
    // The refused Basic header, and the one answer to the challenge with its NTLM handshake.
    const auto sent = requests(QStringLiteral("GetWeb"));
    EXPECT_LE(sent.size(), 3u);
    // The count of requests alone would not show a repeated header, so the header itself is
    // counted and has to appear once.
    const auto withPassword = std::ranges::count_if(sent, [](const auto& request) {
        return request.header(QStringLiteral("Authorization")) == QStringLiteral("Basic YW5uYTp3cm9uZw==");
    });
    EXPECT_EQ(withPassword, 1);

    // Starts the count again, so that the limit below applies to the second post alone.
    server->record().clear();
    outcome = postGetWeb(std::pair{anna, QStringLiteral("wrong")}, QStringLiteral("TEAM"));
    EXPECT_EQ(outcome->status, 401);
    // The opening request, and one answer to the challenge with its handshake.
    EXPECT_LE(requests(QStringLiteral("GetWeb")).size(), 3u);
}

TEST_F(HttpClientTest, ARefusedBasicHeaderIsFollowedByTheAnswerToTheChallenge)
{
    auto serverOptions = options();
    serverOptions.basic = false;
    startServer(serverOptions, true);
    const QString basic =
        QStringLiteral("Basic ") + QString::fromLatin1((anna + u':' + annasPassword).toUtf8().toBase64());

    // Basic is tried first and refused with 401, then the challenge is answered on the way to 200;
    // the caller sees only the last status.
    EXPECT_EQ(postGetWeb(annasCredentials())->status, 200);
    auto sent = requests(QStringLiteral("GetWeb"));
    ASSERT_GE(sent.size(), 2u);
    EXPECT_EQ(sent.front().header(QStringLiteral("Authorization")), basic);
    EXPECT_EQ(sent.front().status, 401);
    EXPECT_EQ(sent.back().status, 200);
    EXPECT_EQ(sent.back().login, anna);

    // The site refused the header once: the next request answers the challenge without sending it again.
    server->record().clear();
    EXPECT_EQ(postGetWeb(annasCredentials())->status, 200);
    // This post came from a new client, so the knowledge that the header was refused is shared
    // between clients.
    for (const auto& request : requests(QStringLiteral("GetWeb")))
        EXPECT_NE(request.header(QStringLiteral("Authorization")), basic);

    // A wrong password: the refused header, one answer to the challenge, and the server's 401.
    server->record().clear();
    const auto refused = postGetWeb(std::pair{anna, QStringLiteral("wrong")});
    EXPECT_EQ(refused->types, std::vector{HttpClientEvent::COMPLETE});
    EXPECT_EQ(refused->status, 401);
    EXPECT_LE(requests(QStringLiteral("GetWeb")).size(), 3u);
}

TEST_F(HttpClientTest, TheDomainIsNeverSentAndAUserTypedWithADomainGoesAsTyped)
{
    auto serverOptions = options();
    serverOptions.basic = false;
    startServer(serverOptions);
    struct Case
    {
        QString user;
        std::optional<QString> domain;
        int status;
    };
    // The server's domain is TEAM: a domain that went out with the user would decide the sign-in.
    for (const Case& test : {Case{anna, QStringLiteral("ELSEWHERE"), 200}, Case{u"TEAM\\anna"_qs, {}, 200},
                             Case{u"ELSEWHERE\\anna"_qs, QStringLiteral("TEAM"), 401}}) {
        // The first case signs in although its separate domain is wrong, so that domain was not
        // sent. The last one fails although its separate domain is right, so the one typed before
        // the user name did reach the server.
        const auto outcome = postGetWeb(std::pair{test.user, annasPassword}, test.domain);
        EXPECT_EQ(outcome->status, test.status) << test.user.toStdString();
    }
}

TEST_F(HttpClientTest, ARefusedNtlmOpeningMessageEndsInTheServers401)
{
    auto serverOptions = options();
    serverOptions.basic = false;
    serverOptions.refuseNtlmOpening = true;
    startServer(serverOptions);
    for (int attempt = 0; attempt < 2; ++attempt) {
        server->record().clear();
        const auto outcome = postGetWeb(annasCredentials(), QStringLiteral("TEAM"));
        EXPECT_EQ(outcome->types, std::vector{HttpClientEvent::COMPLETE}) << attempt;
        EXPECT_EQ(outcome->status, 401) << attempt;
        // One round: the opening request, the opening message that the server refuses, and the same message once
        // more, which Qt sends unseen in place of an answer to a challenge, so that only the third bare 401 tells the
        // refusal. The second attempt finds the connection's handshake begun and sends the opening message first.
        EXPECT_LE(requests(QStringLiteral("GetWeb")).size(), 3u) << attempt;
    }

    // A GET has no body whose rewinds would tell the refusal: it fails after the six sends that a request makes at
    // most, and one more that Qt's network thread may send before the stop reaches it; never as an answer, never in a
    // loop.
    server->record().clear();
    // The reader names the domain as well, so that no Basic header goes ahead and the request
    // depends on NTLM alone.
    auto* reader = new HttpClient;
    const QString url = address(QStringLiteral("sites/team/Shared%20Documents/any.bin"));
    reader->setCredentials(url, QStringLiteral("TEAM"), anna, annasPassword);
    const auto read = listen(*reader);
    reader->stream(url);
    ASSERT_TRUE(waitUntil([&] { return read->ended(); }));
    // A stream can report other events before it ends, so only the last one is compared.
    EXPECT_EQ(read->types.back(), HttpClientEvent::IO_ERROR);
    EXPECT_LE(server->record().size(), 7);
}

TEST_F(HttpClientTest, AnotherAccountOrPasswordTakesEffectOnTheNextRequest)
{
    auto serverOptions = options();
    serverOptions.basic = false;
    startServer(serverOptions);
    const QString domain = QStringLiteral("TEAM");

    // The four posts follow each other on one server, where connections may still be open and
    // signed in. If a post went out on a connection of the account before it, the visitor would be
    // served as the first user, and the changed password would still give 200.
    EXPECT_EQ(postGetWeb(annasCredentials(), domain)->status, 200);
    EXPECT_EQ(postGetWeb(std::pair{visitor, visitorsPassword}, domain)->status, 200);
    EXPECT_EQ(postGetWeb(std::pair{anna, QStringLiteral("changed")}, domain)->status, 401);
    EXPECT_EQ(postGetWeb(std::pair{anna, QStringLiteral("changed")})->status, 401);

    // Steps of a handshake are recorded too, with other statuses. Only accepted requests are
    // listed, and each good sign-in has to add exactly one.
    QStringList logins;
    for (const auto& request : requests(QStringLiteral("GetWeb")))
        if (request.status == 200)
            logins.append(request.login);
    EXPECT_EQ(logins, (QStringList{anna, visitor}));
}

TEST_F(HttpClientTest, AForcedCookieGoesAsItStandsAndStopsRedirects)
{
    startServer(options(SignInMode::Claims), true);
    // The session is opened at the server directly, so the cookie is valid without a login
    // request, and the post below needs no credentials.
    const QString cookie = QStringLiteral("FedAuth=") + server->sessions().open(anna);
    // The upper-case origin still has to match the address of the post, while the cookie's value
    // must keep its case.
    HttpClient::associateCookie(server->origin().toUpper(), cookie);

    auto outcome = postGetWeb(std::nullopt);
    EXPECT_EQ(outcome->status, 200);
    EXPECT_EQ(requests(QStringLiteral("GetWeb")).back().header(QStringLiteral("Cookie")), cookie);

    server->faults().add({.kind = FaultKind::RedirectToLogin, .operation = QStringLiteral("GetWeb")});
    // The redirect has to come back as the answer itself. Following it would add a second request,
    // so the record may grow by one only.
    const auto before = server->record().size();
    outcome = postGetWeb(std::nullopt);
    EXPECT_EQ(outcome->types, std::vector{HttpClientEvent::COMPLETE});
    EXPECT_EQ(outcome->status, 302);
    EXPECT_EQ(server->record().size(), before + 1);
}

TEST_F(HttpClientTest, FailuresOfTheExchangeAreIoErrors)
{
    startServer();
    struct Case
    {
        const char* name;
        FaultKind kind;
        int status;
    };
    // A dropped connection never gave a status, so it stays -1. A cut body comes after the status
    // line, so 200 is reported although the exchange failed: the event decides, not the status.
    for (const Case& fault : {Case{"drop", FaultKind::Drop, -1}, Case{"cut body", FaultKind::CutBody, 200}}) {
        // Qt sends a request again once when a reused connection closes before the answer.
        server->faults().clear();
        // The rule must outlast the first request, or one that is sent again would be answered
        // normally and the failure would vanish.
        server->faults().add({.kind = fault.kind, .operation = QStringLiteral("GetWeb"), .times = -1});
        const auto outcome = postGetWeb(annasCredentials());
        // Never the server's 401: the sign-in was not refused.
        EXPECT_EQ(outcome->types, std::vector{HttpClientEvent::IO_ERROR}) << fault.name;
        EXPECT_EQ(outcome->status, fault.status) << fault.name;
    }
}

TEST_F(HttpClientTest, AConnectionClosedAfterTheSignInSignsInAgain)
{
    auto serverOptions = options();
    serverOptions.basic = false;
    startServer(serverOptions);
    const QString domain = QStringLiteral("TEAM");

    // The server closes the connection after it took the answer to its challenge: Qt sends the request again on a
    // new connection, which signs in again.
    server->faults().add({.kind = FaultKind::Hang, .operation = QStringLiteral("GetWeb")});
    // The client is built by hand because postGetWeb would wait for the end, and the hang has to
    // be released in between.
    auto* client = new HttpClient;
    client->setCredentials(server->origin(), domain, anna, annasPassword);
    const auto held = listen(*client);
    client->post(address(QStringLiteral("sites/team/_vti_bin/Webs.asmx")), getWebEnvelope(), getWebHeaders());
    ASSERT_TRUE(waitUntil([&] { return server->faults().hanging() == 1; }));
    server->faults().releaseHangs();
    ASSERT_TRUE(waitUntil([&] { return held->ended(); }));
    // The repeated sign-in stays hidden from the listener, which gets one COMPLETE and nothing
    // before it.
    EXPECT_EQ(held->types, std::vector{HttpClientEvent::COMPLETE});
    EXPECT_EQ(held->status, 200);

    // A server started again has closed every connection that the client kept.
    server->stop();
    ASSERT_TRUE(server->start());
    // The first post meets the connections that the restart closed, the second the one just
    // opened; both have to sign in.
    for (int request = 0; request < 2; ++request)
        EXPECT_EQ(postGetWeb(annasCredentials(), domain)->status, 200) << request;
}

TEST_F(HttpClientTest, ARequestOnWhichNothingArrivesTimesOut)
{
    startServer();
    auto settings = GlobalSettingsManager::getInstance().getGlobalSettings();
    // The limit is in seconds and is measured on the scope's clock, which the test moves by hand,
    // so no real time passes.
    settings.maxTimeOut = 20;
    GlobalSettingsManager::getInstance().saveGlobalSettings(settings);
    server->faults().add({.kind = FaultKind::Hang, .operation = QStringLiteral("GetWeb")});

    auto* client = new HttpClient;
    client->setCredentials(server->origin(), std::nullopt, anna, annasPassword);
    auto outcome = listen(*client);
    client->post(address(QStringLiteral("sites/team/_vti_bin/Webs.asmx")), getWebEnvelope(), getWebHeaders());
    // The clock may move only once the request has reached the server, since sending it is
    // activity that starts the idle time again.
    ASSERT_TRUE(waitUntil([&] { return server->faults().hanging() == 1; }));
    // One second short of the limit nothing may be reported; the second step reaches 20 and ends
    // the request.
    scope.clock().advance(std::chrono::seconds(19));
    drainEvents();
    EXPECT_TRUE(outcome->types.empty());
    scope.clock().advance(std::chrono::seconds(1));
    ASSERT_TRUE(waitUntil([&] { return outcome->ended(); }));
    EXPECT_EQ(outcome->types, std::vector{HttpClientEvent::IO_ERROR});
}

TEST_F(HttpClientTest, AStreamDeliversTheBodyInChunksAndStopsOnCancel)
{
    startServer();
    QByteArray document(300 * 1024, Qt::Uninitialized);
    // The buffer starts uninitialised and is filled completely: 307200 bytes are 76800 values of
    // four bytes. The fixed seed gives the same document on every run.
    QRandomGenerator(7).fillRange(reinterpret_cast<quint32*>(document.data()), document.size() / 4);
    const QString url = address(QStringLiteral("sites/team/Shared%20Documents/big.bin"));
    const QString path = scope.path(QStringLiteral("big.bin"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(document);
    // Closing writes the content out before the client opens the file by its path.
    file.close();

    auto* uploader = new HttpClient;
    uploader->setCredentials(url, std::nullopt, anna, annasPassword);
    auto uploaded = listen(*uploader);
    uploader->upload(path, url);
    ASSERT_TRUE(waitUntil([&] { return uploaded->ended(); }));
    ASSERT_EQ(uploaded->types, std::vector{HttpClientEvent::COMPLETE});
    // COMPLETE alone does not prove that the document was stored, because a refused request ends
    // in it too.
    ASSERT_LT(uploaded->status, 300);

    auto* reader = new HttpClient;
    reader->setCredentials(url, std::nullopt, anna, annasPassword);
    auto read = listen(*reader);
    reader->stream(url);
    ASSERT_TRUE(waitUntil([&] { return read->ended(); }));
    EXPECT_EQ(read->types.back(), HttpClientEvent::COMPLETE);
    EXPECT_EQ(read->status, 200);
    // The chunks put together in order have to equal the document, and the loaded count has to end
    // at its full size.
    EXPECT_EQ(read->streamed, document);
    EXPECT_EQ(read->lastLoaded, document.size());
    // A streamed body is handed over in chunks only and is not delivered a second time with the
    // end.
    EXPECT_EQ(read->data, std::nullopt);

    server->faults().add({.kind = FaultKind::Hang, .method = QStringLiteral("GET")});
    auto* cancelled = new HttpClient;
    cancelled->setCredentials(url, std::nullopt, anna, annasPassword);
    auto nothing = listen(*cancelled);
    const AsyncOperationPtr handle = cancelled->stream(url);
    // Makes sure that the request is under way at the server before it is cancelled.
    ASSERT_TRUE(waitUntil([&] { return server->faults().hanging() == 1; }));
    handle->cancel();
    server->faults().releaseHangs();
    // Once the server has let the request go and the events are handled, a late answer would have
    // been reported.
    ASSERT_TRUE(waitUntil([&] { return server->faults().hanging() == 0; }));
    drainEvents();
    // Cancelling is silent: neither COMPLETE nor IO_ERROR follows, so the canceller gets no event
    // to wait for.
    EXPECT_TRUE(nothing->types.empty());
}

} // namespace
} // namespace kelvane
