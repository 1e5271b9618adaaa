// The web sign-in of the stand-in host against the stand-in server's claims site, in a real browser window.

#include "host/WebSignIn.h"

#include "BridgeFixture.h"
#include "host/StandinHost.h"
#include "server/StandinServer.h"
#include "shell/host/Android.h"
#include "support/Waiting.h"

#include <QWebEnginePage>
#include <QWidget>

#include <httplib.h>

namespace kelvane {
namespace {

// Joins the whole chain: the bridge client asks the host for a sign-in, the host opens a browser
// window, and the window loads the site from a server that demands a claims sign-in.
class WebSignInTest : public BridgeFixture
{
protected:
    void SetUp() override
    {
        server = std::make_unique<standin::StandinServer>(standin::ServerOptions{
            .signIn = standin::SignInMode::Claims,
            .accounts = {{.login = QStringLiteral("anna"), .password = QStringLiteral("Kelvane-Demo-1")}}});
        server->model().addWeb(QStringLiteral("sites/team"), QStringLiteral("Team Site"));
        ASSERT_TRUE(server->start());

        host = std::make_unique<standin::StandinHost>(standin::HostOptions{.documentsDir = documents()});
        ASSERT_TRUE(host->start()) << host->errorString().toStdString();
        // Connected before a sign-in can start, so that neither the window nor its first page load
        // is missed.
        QObject::connect(
            host.get(), &standin::StandinHost::signInOpened, host.get(), [this](standin::WebSignIn* opened) {
                signIn = opened;
                QObject::connect(opened->page(), &QWebEnginePage::loadFinished, opened, [this, opened](bool ok) {
                    // The browser is redirected on its way, so only a successful load of this page
                    // counts. The script that fills in the form needs its fields to exist.
                    if (ok && opened->page()->url().path() == u"/_forms/default.aspx")
                        formShown = true;
                });
            });
        initBridge();
        ASSERT_TRUE(Android::isSupported());
    }

    // The host goes before the server whose pages its window may be showing.
    void TearDown() override
    {
        host.reset();
        server.reset();
    }

    // Returns with the form loaded and the command still in flight. A failed ASSERT leaves only
    // this function, so callers must check HasFatalFailure() before they use signIn.
    void startSignIn()
    {
        Android::openLoginDialog(
            server->origin() + QStringLiteral("/sites/team"), QStringLiteral("FedAuth"),
            [this](const QString& text) { outcome.cookies.push_back(text); }, [this] { ++outcome.cancels; });
        ASSERT_TRUE(waitUntil([this] { return formShown; })) << "the site sends the browser to its sign-in page";
        EXPECT_TRUE(signIn->window()->isVisible());
    }

    // Asks the site's web service directly with the given cookie, past the browser and the bridge.
    // Gives -1 when no HTTP answer came at all. The call blocks this thread, so it relies on the
    // server answering from another.
    int getWebStatus(const QString& cookie) const
    {
        httplib::Client client("127.0.0.1", server->port());
        const std::string body = "<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope "
                                 "xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body><GetWeb "
                                 "xmlns=\"http://schemas.microsoft.com/sharepoint/soap/\"><webUrl/></GetWeb>"
                                 "</soap:Body></soap:Envelope>";
        const httplib::Headers headers{{"SOAPAction", "http://schemas.microsoft.com/sharepoint/soap/GetWeb"},
                                       {"Cookie", cookie.toStdString()}};
        const auto result = client.Post("/sites/team/_vti_bin/Webs.asmx", headers, body, "text/xml; charset=utf-8");
        return result ? result->status : -1;
    }

    std::unique_ptr<standin::StandinServer> server;
    std::unique_ptr<standin::StandinHost> host;
    // Turns null by itself when the window's object is deleted, which is how a test sees that it
    // has gone.
    QPointer<standin::WebSignIn> signIn;
    // Never reset, so it serves one sign-in a test.
    bool formShown = false;
    LoginOutcome outcome;
};

TEST_F(WebSignInTest, ReturnsTheSessionCookieOnceTheUserHasSignedIn)
{
    startSignIn();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(outcome.cookies.empty()) << "nothing before the sign-in";

    // The call returns before the page has acted on the script, so the outcome is awaited below.
    signIn->page()->runJavaScript(QStringLiteral("document.getElementById('username').value = 'anna';"
                                                 "document.getElementById('password').value = 'Kelvane-Demo-1';"
                                                 "document.getElementById('submit').click();"));
    ASSERT_TRUE(waitUntil([this] { return !outcome.cookies.empty(); }));
    // The text may arrive before the command has ended. Waiting for the end lets a second text or
    // a late cancel show up in the checks that follow.
    waitForCommands();
    EXPECT_EQ(outcome.cancels, 0);
    ASSERT_EQ(outcome.cookies.size(), 1u);
    const QString cookies = outcome.cookies.front();
    // The name must open the text or follow a separator, so a cookie whose name merely ends in
    // FedAuth does not pass.
    EXPECT_TRUE(cookies.startsWith(u"FedAuth=") || cookies.contains(u"; FedAuth=")) << cookies.toStdString();
    EXPECT_EQ(getWebStatus(cookies), 200) << "the cookie text opens the site";
    // Shows that the 200 above is owed to the cookie and that the site is not open to everyone.
    EXPECT_EQ(getWebStatus(QStringLiteral("FedAuth=forged")), 403);
    EXPECT_TRUE(waitUntil([this] { return signIn.isNull(); })) << "the window goes once it is done";
}

TEST_F(WebSignInTest, ClosingTheWindowAbandonsTheSignIn)
{
    startSignIn();
    ASSERT_FALSE(HasFatalFailure());
    // Nothing has been submitted, so closing the window is all that can end the command that is
    // still in flight.
    signIn->window()->close();
    waitForCommands();
    EXPECT_TRUE(outcome.cookies.empty());
    EXPECT_EQ(outcome.cancels, 1);
}

} // namespace
} // namespace kelvane
