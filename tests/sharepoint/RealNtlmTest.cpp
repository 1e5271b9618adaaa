// The Windows sign-in against an NTLM server that we did not write: squid with Samba's ntlm_auth, in front of a page.

#include "TransportFixture.h"
#include "ntlm/NtlmProxy.h"
#include "ntlm/PageServer.h"
#include "server/tls/SelfSignedCertificate.h"
#include "sharepoint/http/HttpSessions.h"

#include <QFile>
#include <QSslCertificate>

#include <httplib.h>

namespace kelvane {
namespace {

using standin::NtlmProxy;
using standin::PageServer;

// A test drives the client through post or upload, then compares three views of the same request:
// the status the client ended with, what the page behind the proxy received, and the lines the
// proxy logged. The proxy, the page and the certificate are static and outlive a single test, so
// counts are taken after a clear or as a difference from an earlier size.
class RealNtlm : public TransportFixture
{
protected:
    // The proxy is given this one password and no user names, so a test may pick a user name of
    // its own; the refused cases send "guess" instead.
    static inline const QString password = QStringLiteral("Windows-Sign-In-7");

    /// One squid for the suite: each test's run has connections, and so sign-ins, of its own.
    static void SetUpTestSuite()
    {
        // The static pointers stay null in this case. SetUp makes the same check and skips before
        // it touches them, so no test body runs without a proxy.
        if (!NtlmProxy::missingPrograms().isEmpty())
            return;
        // The order matters: the proxy's options take the certificate's PEM data and the port of a
        // page that already exists.
        _certificate = standin::SelfSignedCertificate::generate();
        _page = std::make_unique<PageServer>();
        _proxy = std::make_unique<NtlmProxy>(NtlmProxy::Options{.password = password,
                                                                .pagePort = _page->port(),
                                                                .certificatePem = _certificate.certificatePem,
                                                                .privateKeyPem = _certificate.privateKeyPem});
        // A failed start is kept as text here, and SetUp turns it into a fatal failure of the test
        // about to run, with squid's own reason in the message.
        if (!_proxy->start())
            _startError = _proxy->error();
    }

    static void TearDownTestSuite()
    {
        // The proxy goes before the page that it forwards to, the reverse of their creation. Where
        // the programs were missing both pointers are null and reset does nothing.
        _proxy.reset();
        _page.reset();
    }

    void SetUp() override
    {
        const QStringList missing = NtlmProxy::missingPrograms();
        if (!missing.isEmpty())
            GTEST_SKIP() << "not installed (scripts/setup installs them): " << missing.join(u", ").toStdString();
        ASSERT_TRUE(_startError.isEmpty()) << _startError.toStdString();
        QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
        // The certificate is self-signed, so no default authority vouches for it. It is added to
        // the defaults rather than replacing them, and the https origins depend on it.
        configuration.addCaCertificates(QSslCertificate::fromData(_certificate.certificatePem));
        HttpSessions::instance().setSslConfiguration(configuration);
        // The page is shared by the suite: without this, requests of an earlier test would be
        // counted in this one.
        _page->clear();
    }

    struct Account
    {
        QString user;
        QString password;
        // Without a value no separate domain is given, but the user may still carry one, as in
        // TEAM\anna.
        std::optional<QString> domain;
    };

    /// Starts one request with the account's credentials for the origin; sendOnce marks it as a write.
    std::shared_ptr<HttpOutcome> post(const QString& origin, const Account& account, bool sendOnce = false)
    {
        auto* client = new HttpClient;
        client->setCredentials(origin, account.domain, account.user, account.password);
        if (sendOnce)
            client->sendOnce();
        // Listening begins before the request does, so that no event of it can be missed.
        auto outcome = listen(*client);
        client->post(origin + QStringLiteral("/sites/team/_vti_bin/Lists.asmx"), "<envelope/>",
                     {{"SOAPAction", "http://schemas.microsoft.com/sharepoint/soap/UpdateListItems"}});
        // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value. After a timeout the outcome is returned as it stands, and the caller's
        // own checks run on it.
        EXPECT_TRUE(waitUntil([&] { return outcome->ended(); }));
        return outcome;
    }

    /// Uploads the content as the named document with the account's credentials, and waits for the end.
    std::shared_ptr<HttpOutcome> upload(const QString& origin, const Account& account, const QString& name,
                                        const QByteArray& content)
    {
        QFile file(scope.path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        // Closing flushes the buffered bytes, so the client finds the whole content when it reads
        // the file by name.
        file.close();
        auto* client = new HttpClient;
        client->setCredentials(origin, account.domain, account.user, account.password);
        auto outcome = listen(*client);
        // The name goes into the address unescaped, while the folder's blank is already written as
        // %20. Pass names that need no escaping, such as upload.bin.
        client->upload(file.fileName(), origin + QStringLiteral("/sites/team/Shared%20Documents/") + name);
        EXPECT_TRUE(waitUntil([&] { return outcome->ended(); }));
        return outcome;
    }

    // Counts what got through the proxy since the last clear; a request that the proxy refused
    // itself does not appear here.
    static qsizetype pageReceived(const QString& method)
    {
        return std::ranges::count(_page->received(), method, &PageServer::Received::method);
    }

    static inline standin::SelfSignedCertificate _certificate;
    static inline std::unique_ptr<PageServer> _page;
    static inline std::unique_ptr<NtlmProxy> _proxy;
    static inline QString _startError;
};

// Asks with a plain httplib client that has no credentials, so the proxy's first answer is seen as
// it is, before any sign-in.
TEST_F(RealNtlm, OffersNegotiateBeforeNtlmAndNoBasic)
{
    const QUrl origin(_proxy->httpOrigin());
    httplib::Client client(origin.host().toStdString(), origin.port());
    const auto answer = client.Get("/sites/team");
    ASSERT_TRUE(answer) << httplib::to_string(answer.error()) << _proxy->log().toStdString();
    EXPECT_EQ(answer->status, 401);
    std::vector<std::string> offered;
    // The header comes once for each scheme offered, so the whole range is read; a single lookup
    // would show just one of them.
    for (auto [at, end] = answer->headers.equal_range("WWW-Authenticate"); at != end; ++at)
        offered.push_back(at->second);
    // Comparing the whole list checks the order and also that nothing else, such as Basic, is
    // offered.
    EXPECT_EQ(offered, (std::vector<std::string>{"Negotiate", "NTLM"}));
}

TEST_F(RealNtlm, SignsInWithAndWithoutADomainAndAsTypedAndRefusesAWrongPassword)
{
    struct Case
    {
        const char* name;
        bool https;
        Account account;
        int status;
    };
    const Case cases[] = {
        {"no domain", false, {QStringLiteral("anna"), password, {}}, 200},
        {"a domain", false, {QStringLiteral("anna"), password, QStringLiteral("TEAM")}, 200},
        {"typed with a domain", false, {QStringLiteral("TEAM\\anna"), password, {}}, 200},
        {"a wrong password", false, {QStringLiteral("anna"), QStringLiteral("guess"), {}}, 401},
        {"a wrong password and a domain", false, {QStringLiteral("anna"), QStringLiteral("guess"), u"TEAM"_qs}, 401},
        // Over https the refused Basic header goes first; the challenge is answered.
        {"https, no domain", true, {QStringLiteral("bert"), password, {}}, 200},
        {"https, a domain", true, {QStringLiteral("bert"), password, QStringLiteral("TEAM")}, 200},
        {"https, typed with a domain", true, {QStringLiteral("TEAM\\bert"), password, {}}, 200},
        {"https, a wrong password", true, {QStringLiteral("bert"), QStringLiteral("guess"), {}}, 401},
    };
    for (const Case& test : cases) {
        _page->clear();
        const auto outcome = post(test.https ? _proxy->httpsOrigin() : _proxy->httpOrigin(), test.account);
        // A refused sign-in also ends as one COMPLETE event carrying 401, not as an error event,
        // and no second event may follow.
        EXPECT_EQ(outcome->types, std::vector{HttpClientEvent::COMPLETE}) << test.name;
        EXPECT_EQ(outcome->status, test.status) << test.name;
        // The status decides the count: a 200 means the page got the POST exactly once, a 401 that
        // the proxy let nothing through.
        EXPECT_EQ(pageReceived(QStringLiteral("POST")), test.status == 200 ? 1 : 0) << test.name;
    }
}

TEST_F(RealNtlm, AWriteAndAnUploadReachThePageOnce)
{
    for (const QString& origin : {_proxy->httpOrigin(), _proxy->httpsOrigin()}) {
        for (const auto& account : {Account{QStringLiteral("anna"), password, QStringLiteral("TEAM")},
                                    Account{QStringLiteral("carl"), password, {}}}) {
            const std::string name = (origin + u' ' + account.user).toStdString();
            _page->clear();
            EXPECT_EQ(post(origin, account, true)->status, 200) << name;

            // 3 MiB, which is 3145728 bytes; the size that the page reports is compared with it
            // below.
            const QByteArray content(3 * 1024 * 1024, 'u');
            EXPECT_EQ(upload(origin, account, QStringLiteral("upload.bin"), content)->status, 200) << name;

            // Requests without a body are left out, so empty ones sent during a sign-in do not
            // count. A body delivered twice would make three entries here instead of two.
            std::vector<PageServer::Received> bodies;
            for (const auto& received : _page->received())
                if (received.bodyBytes > 0)
                    bodies.push_back(received);
            // Fatal, since the next lines index both entries. The POST comes first because post
            // waits for its end before the upload starts.
            ASSERT_EQ(bodies.size(), 2u) << name;
            EXPECT_EQ(bodies[0].method, u"POST") << name;
            EXPECT_EQ(bodies[1].method, u"PUT") << name;
            EXPECT_EQ(bodies[1].bodyBytes, content.size()) << name;
        }
    }
}

TEST_F(RealNtlm, AWrongPasswordIsTriedOnce)
{
    for (const QString& origin : {_proxy->httpOrigin(), _proxy->httpsOrigin()}) {
        for (const auto& account : {Account{QStringLiteral("dora"), QStringLiteral("guess"), {}},
                                    Account{QStringLiteral("dora"), QStringLiteral("guess"), u"TEAM"_qs}}) {
            const std::string name = (origin + u' ' + account.domain.value_or(QString())).toStdString();
            // The proxy's log keeps growing over the suite, so the requests of this sign-in are
            // the difference from this size.
            const qsizetype before = _proxy->answered().size();
            const auto outcome = post(origin, account);
            EXPECT_EQ(outcome->status, 401) << name;
            // The opening request (or the refused Basic header), the NTLM opening message and the one answer to
            // its challenge: nothing more that a server could count against the account.
            EXPECT_LE(_proxy->answered().size() - before, 3) << name << '\n'
                                                             << _proxy->answered().join(u'\n').toStdString();
        }
    }
}

TEST_F(RealNtlm, SignsInAgainAfterTheServerClosedItsConnections)
{
    for (const QString& origin : {_proxy->httpOrigin(), _proxy->httpsOrigin()}) {
        const Account account{QStringLiteral("emil"), password, u"TEAM"_qs};
        const std::string name = origin.toStdString();
        _page->clear();
        EXPECT_EQ(post(origin, account)->status, 200) << name;
        // Squid started again closes every connection that the client kept, as a server's keep-alive does.
        _proxy->stop();
        // Fatal, because without a running proxy the remaining steps would fail for a reason that
        // has nothing to do with signing in.
        ASSERT_TRUE(_proxy->start()) << _proxy->error().toStdString();
        EXPECT_EQ(post(origin, account)->status, 200) << name;
        _proxy->stop();
        // Restarted once more so that the write, too, meets closed connections and not the one
        // that the request before it has just signed in.
        ASSERT_TRUE(_proxy->start()) << _proxy->error().toStdString();
        EXPECT_EQ(post(origin, account, true)->status, 200) << name;
        // The page was cleared once, before the first of the three posts, so 3 means that each
        // arrived and none was repeated after a restart.
        EXPECT_EQ(pageReceived(QStringLiteral("POST")), 3) << name;

        // An upload on a cold connection: its body goes once, after the connection signed in.
        _proxy->stop();
        ASSERT_TRUE(_proxy->start()) << _proxy->error().toStdString();
        // Taken after the restart and before the upload, so the slices below hold the upload's own
        // lines. With no new line yet the slice is simply empty.
        const qsizetype before = _proxy->answered().size();
        EXPECT_EQ(upload(origin, account, QStringLiteral("cold.bin"), QByteArray(512 * 1024, 'c'))->status, 200)
            << name;
        // Squid logs a request after it answered it.
        EXPECT_TRUE(waitUntil([&] {
            return std::ranges::any_of(_proxy->answered().sliced(before),
                                       [](const QString& line) { return line.startsWith(u"PUT 200 "); });
        })) << name;
        // Lines with any status count: a PUT 401 followed by a PUT 200 would give 2 and fail, as
        // the body would have been offered before the connection was signed in.
        const auto puts = std::ranges::count_if(_proxy->answered().sliced(before),
                                                [](const QString& line) { return line.startsWith(u"PUT "); });
        EXPECT_EQ(puts, 1) << name << '\n' << _proxy->answered().join(u'\n').toStdString();
    }
}

TEST_F(RealNtlm, AWriteOnConnectionsThatCloseAfterEachAnswerNeverGoesTwice)
{
    // A second proxy for this test alone, before the same page and with the same certificate, so
    // the trust set in SetUp and the page's counts hold for it as well.
    NtlmProxy closing(NtlmProxy::Options{.password = password,
                                         .pagePort = _page->port(),
                                         .certificatePem = _certificate.certificatePem,
                                         .privateKeyPem = _certificate.privateKeyPem,
                                         .closesConnections = true});
    ASSERT_TRUE(closing.start()) << closing.error().toStdString();
    for (const QString& origin : {closing.httpOrigin(), closing.httpsOrigin()}) {
        const std::string name = origin.toStdString();
        const Account account{QStringLiteral("fern"), password, u"TEAM"_qs};
        _page->clear();
        // A read answers its challenge on the connection that it went on.
        EXPECT_EQ(post(origin, account)->status, 200) << name;
        EXPECT_EQ(pageReceived(QStringLiteral("POST")), 1) << name;
        // A write cannot follow its sign-in on the connection signed in: it is refused, and never taken twice. Its
        // two sign-ins cost no more than a few requests.
        _page->clear();
        const qsizetype before = closing.answered().size();
        const auto written = post(origin, account, true);
        EXPECT_LE(pageReceived(QStringLiteral("POST")), 1) << name;
        // Either result is accepted, but the two sides must agree: 200 with one POST at the page,
        // or another status with none. A write that arrived yet was reported as failed would
        // invite the user to repeat it.
        EXPECT_EQ(written->status == 200, pageReceived(QStringLiteral("POST")) == 1) << name << written->status;
        EXPECT_LE(closing.answered().size() - before, 8) << name << '\n'
                                                         << closing.answered().join(u'\n').toStdString();
    }
}

// NTLM signs in a connection rather than a single request, so a connection kept open for one
// account must not carry another's request. The order matters: the first sign-in leaves a
// connection that the wrong passwords could wrongly profit from.
TEST_F(RealNtlm, ASecondAccountOnTheHostIsNotServedOnTheFirstOnesConnection)
{
    for (const QString& origin : {_proxy->httpOrigin(), _proxy->httpsOrigin()}) {
        const std::string name = origin.toStdString();
        EXPECT_EQ(post(origin, {QStringLiteral("gina"), password, u"TEAM"_qs})->status, 200) << name;
        EXPECT_EQ(post(origin, {QStringLiteral("hugo"), QStringLiteral("guess"), u"TEAM"_qs})->status, 401) << name;
        // The same user name with another password and no domain must count as a different
        // account, or it would get a 200 through the sign-in made above.
        EXPECT_EQ(post(origin, {QStringLiteral("gina"), QStringLiteral("guess"), {}})->status, 401) << name;
        // The right credentials still work after the two refusals, here for a write.
        EXPECT_EQ(post(origin, {QStringLiteral("gina"), password, u"TEAM"_qs}, true)->status, 200) << name;
    }
}

} // namespace
} // namespace kelvane
