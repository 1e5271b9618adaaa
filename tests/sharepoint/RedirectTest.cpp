#include "TransportFixture.h"
#include "sharepoint/http/HttpSessions.h"
#include "sharepoint/soap/SharePointService.h"

#include <QFile>

namespace kelvane {
namespace {

using standin::FaultKind;

/// Redirects of a SOAP call, which are followed, over https with the Basic header.
class Redirects : public TransportFixture
{
protected:
    void SetUp() override
    {
        _site = startSignedIn(SignIn::BasicOverHttps);
        ASSERT_TRUE(_site);
    }

    /// GetWeb answered once with a redirect to the same service at this origin.
    std::shared_ptr<Outcome<QString>> redirectedTo(const QString& origin)
    {
        const QByteArray location = (origin + QStringLiteral("/sites/team/_vti_bin/Webs.asmx")).toUtf8();
        server->faults().add({.kind = FaultKind::Status,
                              .operation = QStringLiteral("GetWeb"),
                              .status = 307,
                              .headers = {{"Location", location}}});
        const auto outcome = callSoap(KelvaneWeb::placeholder(_site));
        EXPECT_TRUE(waitUntil([&] { return outcome->calls > 0; }));
        settle();
        EXPECT_EQ(outcome->calls, 1);
        return outcome;
    }

    KelvaneSitePtr _site;
};

TEST_F(Redirects, CredentialsStayWithTheSitesHost)
{
    // The same server under another name: the certificate holds both.
    QString other = server->origin();
    other.replace(QStringLiteral("127.0.0.1"), QStringLiteral("localhost"));
    const auto outcome = redirectedTo(other);

    // Qt may open an NTLM handshake of its own at the other host; it holds no credentials.
    const auto sent = requests(QStringLiteral("GetWeb"));
    ASSERT_GE(sent.size(), 2u);
    EXPECT_TRUE(sent[0].header(QStringLiteral("Authorization")).startsWith(u"Basic "));
    for (std::size_t index = 1; index < sent.size(); ++index) {
        EXPECT_EQ(sent[index].header(QStringLiteral("Host")).toLower(), HttpSessions::hostKey(other));
        EXPECT_FALSE(sent[index].header(QStringLiteral("Authorization")).startsWith(u"Basic"));
        EXPECT_EQ(sent[index].login, QString());
    }
    // Without credentials the other host refuses, and that refusal is the call's end.
    ASSERT_TRUE(outcome->error);
    EXPECT_EQ(outcome->error->errorID, 401);

    // Back on the site's own host a redirect keeps them.
    server->record().clear();
    const auto same = redirectedTo(server->origin());
    EXPECT_TRUE(same->result) << same->error->toString().toStdString();
    const auto again = requests(QStringLiteral("GetWeb"));
    ASSERT_EQ(again.size(), 2u);
    EXPECT_TRUE(again[1].header(QStringLiteral("Authorization")).startsWith(u"Basic "));
}

TEST_F(Redirects, AnHttpsCallIsNotRedirectedToHttp)
{
    QString plain = server->origin();
    plain.replace(QStringLiteral("https:"), QStringLiteral("http:"));
    const auto outcome = redirectedTo(plain);
    ASSERT_TRUE(outcome->error);
    EXPECT_EQ(outcome->error->errorID, 307);
    EXPECT_EQ(outcome->error->message, QStringLiteral("Server returned status 307"));
    EXPECT_EQ(requests(QStringLiteral("GetWeb")).size(), 1u);
    EXPECT_EQ(server->record().size(), 1);
}

TEST_F(Redirects, ADocumentIsNotRedirected)
{
    for (const QString& method : {QStringLiteral("GET"), QStringLiteral("PUT")}) {
        server->record().clear();
        server->faults().add({.kind = FaultKind::Status,
                              .method = method,
                              .status = 302,
                              .headers = {{"Location", "/sites/team/Shared%20Documents/Budget%202014.csv"}}});
        const QString url = address(QStringLiteral("sites/team/Shared%20Documents/Welcome.txt"));
        const QString local = scope.path(QStringLiteral("Welcome.txt"));
        if (method == u"PUT") {
            QFile file(local);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("changed");
        }
        const auto outcome = begin<QString>([&](auto success, auto error) {
            if (method == u"GET")
                SharePointService::getInstance().downloadUrl(url, _site, success, error, {}, local);
            else
                SharePointService::getInstance().uploadPath(KelvaneWeb::placeholder(_site), local, url, success, error);
        });
        ASSERT_TRUE(waitUntil([&] { return outcome->calls > 0; }));
        settle();
        EXPECT_EQ(outcome->calls, 1);
        ASSERT_TRUE(outcome->error) << method.toStdString();
        EXPECT_EQ(outcome->error->errorID, 302) << method.toStdString();
        EXPECT_EQ(server->record().size(), 1) << method.toStdString();
    }
}

struct LoginRedirect
{
    int status;
    bool toOtherServer;
};

/// A Login carries the password in its body: a redirect of it is never followed, whatever its kind or target.
class FormsRedirects : public TransportFixture, public testing::WithParamInterface<LoginRedirect>
{
protected:
    void TearDown() override
    {
        TransportFixture::TearDown();
        other.reset();
    }

    std::unique_ptr<standin::StandinServer> other;
};

TEST_P(FormsRedirects, ARedirectedLoginFailsAndThePasswordGoesNowhereElse)
{
    startServer(options(standin::SignInMode::Forms));
    // Another server on the same host, which would take the Login too.
    other = std::make_unique<standin::StandinServer>(options(standin::SignInMode::Forms));
    standin::demo::buildDemoSite(other->model(), {});
    ASSERT_TRUE(other->start());
    const QString origin = GetParam().toOtherServer ? other->origin() : server->origin();
    const int status = GetParam().status;
    server->faults().add({.kind = FaultKind::Status,
                          .operation = QStringLiteral("Login"),
                          .status = status,
                          .headers = {{"Location", (origin + u"/_vti_bin/Authentication.asmx"_qs).toUtf8()}}});
    const auto forms = site(ServiceAuthenticationMethodEnum::FormBase);
    const auto outcome = callSoap(KelvaneWeb::placeholder(forms));
    ASSERT_TRUE(waitUntil([&] { return outcome->calls > 0; }));
    ASSERT_TRUE(outcome->error);
    EXPECT_EQ(outcome->error->errorID, status);
    EXPECT_EQ(outcome->error->message, QStringLiteral("Server returned status %1").arg(status));
    EXPECT_EQ(other->record().size(), 0);
    EXPECT_EQ(server->record().size(), 1) << "neither the Login again nor the call";

    // The failed Login leaves the site signed out: the next call signs in at the site itself.
    const auto next = callSoap(KelvaneWeb::placeholder(forms));
    ASSERT_TRUE(waitUntil([&] { return next->calls > 0; }));
    EXPECT_TRUE(next->result);
    EXPECT_EQ(requests(QStringLiteral("Login")).size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Kinds, FormsRedirects,
                         testing::Values(LoginRedirect{307, true}, LoginRedirect{308, true}, LoginRedirect{302, true},
                                         LoginRedirect{307, false}),
                         [](const testing::TestParamInfo<LoginRedirect>& info) {
                             return std::to_string(info.param.status)
                                 + (info.param.toOtherServer ? "ToAnotherServer" : "ToItsOwn");
                         });

} // namespace
} // namespace kelvane
