// The settings dialogs, the about dialog, the local files and the Office 365 sign-in, through the real window.

#include "../host/UrlRecorder.h"
#include "JourneySteps.h"
#include "domain/settings/GlobalSettingsManager.h"
#include "host/StandinHost.h"
#include "host/WebSignIn.h"
#include "presenters/base/AppEvent.h"
#include "server/StandinServer.h"
#include "shell/AppController.h"
#include "shell/host/Android.h"
#include "support/ProgramDriver.h"
#include "support/Waiting.h"
#include "ui/windows/MainViewCommons.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QWebEnginePage>
#include <QWidget>

#include <gmock/gmock.h>
#include <httplib.h>

#include <thread>

using namespace std::chrono_literals;

namespace kelvane {
namespace {

// One window to run the tests in. The name ends up in test names and picture names, so it has to
// keep to letters, digits and underscores, as GoogleTest demands of a parameter's name.
struct Device
{
    const char* name;
    DeviceDisplay display;
};

/// Whether the item's area of the window shows anything dark, such as a page's text.
bool drawsText(QQuickItem* item)
{
    // The whole window is grabbed and the item's scene box cut out of it. Clipping the box to the
    // picture keeps every pixel read below inside the image, even for an item that hangs over the
    // window's edge.
    const QImage picture = item->window()->grabWindow();
    const QRect area = item->mapRectToScene(QRectF(0, 0, item->width(), item->height())).toRect() & picture.rect();
    // Every second pixel of every second row is enough to meet a letter's strokes. White has a
    // grey value of 255 and black 0, so a blank white page never falls below 80.
    for (int y = area.top(); y <= area.bottom(); y += 2) {
        for (int x = area.left(); x <= area.right(); x += 2) {
            if (qGray(picture.pixel(x, y)) < 80)
                return true;
        }
    }
    // Also the answer for an item with no area inside the window, where the loops do not run.
    return false;
}

// Each test gets a new driver, and with it a program that has never been started. The helpers that
// return nothing use fatal assertions, which leave only the helper itself; the tests therefore
// check HasFatalFailure after each call.
class SettingsJourney : public testing::TestWithParam<Device>
{
protected:
    // For example "phone-settings-01-global-settings"; the device's name keeps the pictures of the
    // three runs apart.
    QString shotName(const char* step) const
    {
        return QString::fromLatin1(GetParam().name) + u"-settings-"_qs + QLatin1String(step);
    }

    /// The first start, without a password.
    void startUnprotected()
    {
        driver.start();
        ASSERT_TRUE(driver.waitFor(u"passwordDialog"_qs));
        // Cancelling the offer of a password is what leaves the program unprotected; the sites
        // screen then follows.
        ASSERT_TRUE(driver.tap(u"cancel"_qs));
        ASSERT_TRUE(driver.waitGone(u"passwordDialog"_qs));
        ASSERT_TRUE(driver.waitFor(u"siteRow_0"_qs));
    }

    // Fills in the site dialog and waits until it has closed after saving. An Office 365 site is
    // given no user or password here, since its sign-in happens later in the host's window.
    void addSite(const QString& title, const QString& url, bool office365 = false)
    {
        ASSERT_TRUE(tapInNavigator(u"addSite"_qs));
        ASSERT_TRUE(driver.waitFor(u"siteSettingsDialog"_qs));
        ASSERT_TRUE(driver.type(u"siteName"_qs, title));
        ASSERT_TRUE(driver.type(u"siteUrl"_qs, url));
        if (office365) {
            ASSERT_TRUE(driver.tap(u"authMethod"_qs));
            ASSERT_TRUE(driver.tapText(u"Office 365"_qs));
        } else {
            ASSERT_TRUE(driver.type(u"siteUser"_qs, ProgramDriver::anna));
            ASSERT_TRUE(driver.type(u"sitePassword"_qs, ProgramDriver::annasPassword));
        }
        ASSERT_TRUE(driver.tap(u"save"_qs));
        ASSERT_TRUE(driver.waitGone(u"siteSettingsDialog"_qs));
    }

    /// Taps a control of the sites or lists screens; on a tablet in portrait these are in the navigator's
    /// pop-over, which a dialog closes.
    [[nodiscard]] bool tapInNavigator(const QString& objectName)
    {
        // A screen still in transition could hide the control or move it under the tap, so the
        // program has to stand still first.
        if (!driver.settle())
            return false;
        // The navigator is opened only when the control is missing and there is a button for it.
        // With neither, the tap below is still tried and its result tells the caller.
        if (!driver.find(objectName) && driver.find(u"navigatorButton"_qs) && !driver.tap(u"navigatorButton"_qs))
            return false;
        return driver.tap(objectName);
    }

    ProgramDriver driver{GetParam().display};
};

// The global settings: a refused and an accepted time-out, the about dialog over them, a password set there and
// asked for after a restart, then taken away again.
TEST_P(SettingsJourney, GlobalSettingsAboutAndPassword)
{
    startUnprotected();
    ASSERT_FALSE(HasFatalFailure());

    ASSERT_TRUE(tapInNavigator(u"settings"_qs));
    ASSERT_TRUE(driver.waitFor(u"globalSettingsDialog"_qs));
    EXPECT_EQ(driver.find(u"connectionTimeout"_qs)->property("text").toString(), u"60"_qs);
    EXPECT_EQ(driver.find(u"syncIdleTime"_qs), nullptr) << "the idle time is carried in a hidden row";
    driver.shoot(shotName("01-global-settings"));
    // One below the smallest value allowed. The refusal must leave the dialog open, because the
    // next value is typed into the same field.
    ASSERT_TRUE(driver.type(u"connectionTimeout"_qs, u"14"_qs));
    ASSERT_TRUE(driver.tap(u"save"_qs));
    ASSERT_TRUE(driver.waitFor(u"alertOk"_qs));
    EXPECT_THAT(driver.texts(u"alert"_qs),
                testing::Contains(u"The connection time-out must be at least 15 seconds."_qs));
    ASSERT_TRUE(driver.tap(u"alertOk"_qs));
    ASSERT_TRUE(driver.type(u"connectionTimeout"_qs, u"20"_qs));
    ASSERT_TRUE(driver.tap(u"save"_qs));
    ASSERT_TRUE(driver.waitGone(u"globalSettingsDialog"_qs));
    // The program runs inside the test's process, so its settings can be asked directly as well as
    // through the dialog.
    GlobalSettingsManager::getInstance().openSettings();
    EXPECT_EQ(GlobalSettingsManager::getInstance().getGlobalSettings().maxTimeOut, 20);

    // The about dialog opens over the settings and closes back onto them.
    ASSERT_TRUE(tapInNavigator(u"settings"_qs));
    ASSERT_TRUE(driver.waitFor(u"globalSettingsDialog"_qs));
    EXPECT_EQ(driver.find(u"connectionTimeout"_qs)->property("text").toString(), u"20"_qs);
    // The feedback mail and the web site go to the system's programs; the dialogs stay.
    UrlRecorder mail(u"mailto"_qs);
    // Both recorders have to exist before the buttons are tapped, or the addresses would not be
    // caught.
    UrlRecorder browser(u"https"_qs);
    ASSERT_TRUE(driver.tap(u"feedbackButton"_qs));
    // Checked without waiting, so the address must have been handed over by the time the tap
    // returns.
    ASSERT_EQ(mail.opened.size(), 1u);
    EXPECT_EQ(mail.opened.front(), QUrl(u"mailto:support@example.org?subject=Kelvane Android 1.0 Feedback"_qs));
    ASSERT_TRUE(driver.tap(u"aboutButton"_qs));
    ASSERT_TRUE(driver.waitFor(u"aboutUsDialog"_qs));
    EXPECT_TRUE(driver.find(u"aboutLogo"_qs));
    driver.shoot(shotName("02-about"));
    ASSERT_TRUE(driver.tap(u"visitSite"_qs));
    ASSERT_EQ(browser.opened.size(), 1u);
    EXPECT_EQ(browser.opened.front(), QUrl(u"https://example.org/kelvane"_qs));
    ASSERT_TRUE(driver.tap(u"close"_qs));
    ASSERT_TRUE(driver.waitGone(u"aboutUsDialog"_qs));
    ASSERT_TRUE(driver.waitFor(u"globalSettingsDialog"_qs));

    // No password yet: the set page.
    ASSERT_TRUE(driver.tap(u"passwordButton"_qs));
    ASSERT_TRUE(driver.waitFor(u"passwordDialog"_qs));
    // With nothing to replace, the dialog must not ask for an old password.
    EXPECT_EQ(driver.find(u"oldPassword"_qs), nullptr);
    ASSERT_TRUE(driver.type(u"password1"_qs, journeys::localPassword));
    ASSERT_TRUE(driver.type(u"password2"_qs, journeys::localPassword));
    driver.shoot(shotName("03-set-password"));
    ASSERT_TRUE(driver.tap(u"ok"_qs));
    ASSERT_TRUE(driver.waitGone(u"passwordDialog"_qs));
    ASSERT_TRUE(driver.waitFor(u"globalSettingsDialog"_qs));
    // Leaves the settings without saving them; the password was already stored by the dialog's own
    // button, as the restart below shows.
    ASSERT_TRUE(driver.tap(u"back"_qs));
    ASSERT_TRUE(driver.waitGone(u"globalSettingsDialog"_qs));

    // The same driver starts the program again on the same storage, so what was set before has to
    // have been written to disk.
    driver.quit();
    driver.start();
    ASSERT_TRUE(driver.unlock(journeys::localPassword));

    // The change page asks for the old password; an empty new one ends the protection, and says so.
    ASSERT_TRUE(tapInNavigator(u"settings"_qs));
    ASSERT_TRUE(driver.tap(u"passwordButton"_qs));
    ASSERT_TRUE(driver.waitFor(u"oldPassword"_qs));
    ASSERT_TRUE(driver.type(u"oldPassword"_qs, journeys::localPassword));
    // Only the old password has been typed. The fields for the new one are left empty, which is
    // how the protection is taken away.
    ASSERT_TRUE(driver.tap(u"ok"_qs));
    ASSERT_TRUE(driver.waitFor(u"alertOk"_qs));
    EXPECT_TRUE(driver.texts(u"alert"_qs).join(u'\n').contains(u"no longer protected"_qs));
    driver.shoot(shotName("04-no-password"));
    ASSERT_TRUE(driver.tap(u"alertOk"_qs));
    ASSERT_TRUE(driver.tap(u"back"_qs));
    ASSERT_TRUE(driver.waitGone(u"globalSettingsDialog"_qs));

    // A second restart shows that the removal was stored too: the sites come up at once and no
    // password is asked for.
    driver.quit();
    driver.start();
    ASSERT_TRUE(driver.waitFor(u"siteRow_0"_qs));
    EXPECT_EQ(driver.find(u"passwordDialog"_qs), nullptr);
    EXPECT_THAT(driver.warnings(), testing::IsEmpty());
}

// A list kept offline from its settings dialog, and the notice while it synchronises.
TEST_P(SettingsJourney, ListSettingsKeepAListOffline)
{
    startUnprotected();
    ASSERT_FALSE(HasFatalFailure());
    addSite(u"Team"_qs, driver.teamSiteUrl());
    ASSERT_FALSE(HasFatalFailure());
    // The site just added is the first row.
    ASSERT_TRUE(tapInNavigator(u"siteRow_0"_qs));
    ASSERT_TRUE(driver.waitFor(u"listRow_Tasks"_qs));
    {
        // The bottom bar's mail button writes to the same support address as the settings' feedback.
        UrlRecorder mail(u"mailto"_qs);
        // Exactly one address, and without the subject line that the feedback button adds.
        ASSERT_TRUE(tapInNavigator(u"mail"_qs));
        EXPECT_THAT(mail.opened, testing::ElementsAre(QUrl(u"mailto:support@example.org"_qs)));
    }
    // In the edit mode a tap on a list's row opens its settings instead of the list.
    ASSERT_TRUE(tapInNavigator(u"edit"_qs));
    ASSERT_TRUE(tapInNavigator(u"listRow_Tasks"_qs));
    ASSERT_TRUE(driver.waitFor(u"listSettingsDialog"_qs));
    EXPECT_FALSE(driver.find(u"syncMode"_qs)->isEnabled()) << "the offline rows follow the tick";
    EXPECT_EQ(driver.find(u"rowLimit"_qs)->property("text").toString(), u"50"_qs);
    driver.shoot(shotName("05-list-settings"));

    // Ticked without choosing a mode, so that saving is refused. The dialog has to stay open with
    // its tick, as the choices below are made in it.
    ASSERT_TRUE(driver.tap(u"offlineSupport"_qs));
    ASSERT_TRUE(driver.tap(u"save"_qs));
    ASSERT_TRUE(driver.waitFor(u"alertOk"_qs));
    EXPECT_THAT(driver.texts(u"alert"_qs),
                testing::Contains(u"Choose how the list is synchronised, or stop keeping it offline."_qs));
    ASSERT_TRUE(driver.tap(u"alertOk"_qs));
    ASSERT_TRUE(driver.tap(u"syncMode"_qs));
    ASSERT_TRUE(driver.tapText(u"Synchronise in the background"_qs));
    ASSERT_TRUE(driver.tap(u"syncView"_qs));
    ASSERT_TRUE(driver.tapText(u"Active Tasks"_qs));
    // Replaces the 50 that the dialog offered at first.
    ASSERT_TRUE(driver.type(u"rowLimit"_qs, u"25"_qs));
    driver.shoot(shotName("06-list-offline"));
    ASSERT_TRUE(driver.tap(u"save"_qs));
    ASSERT_TRUE(driver.waitGone(u"listSettingsDialog"_qs));
    ASSERT_TRUE(tapInNavigator(u"save"_qs)) << "leaves the edit mode";

    // The background synchronisation starts once the program has been idle for its idle time.
    ASSERT_TRUE(waitUntil([&] {
        // Each poll moves the program's clock on by a second, so the idle time goes by without the
        // test really waiting for it.
        driver.clock().advance(1s);
        return driver.mainView().syncNotification();
    }));
    // The flag of the main view comes first; this makes sure that the notice is really on the
    // screen.
    ASSERT_TRUE(driver.waitFor(u"synchronizingNotificator"_qs));
    driver.shoot(shotName("07-synchronising"));
    // The clock is left alone from here on: the notice has to go away because the work is done,
    // not because time has passed.
    EXPECT_TRUE(waitUntil([&] { return !driver.mainView().syncNotification(); }));
    EXPECT_THAT(driver.warnings(), testing::IsEmpty());
}

// The local files: the search narrows the list, a file offers its options, and opening it hands a copy in the
// shared folder to the host, which gives it to the desktop.
TEST_P(SettingsJourney, LocalFilesOpenThroughTheHost)
{
    const QString localFiles = driver.scope().path(u"storage/Data/LocalFiles"_qs);
    // The files are laid down before the program starts, in the folder whose content the local
    // files screen lists.
    QDir().mkpath(localFiles);
    for (const char* name : {"Budget 2027.xlsx", "Minutes.docx", "notes.txt"}) {
        QFile file(localFiles + u'/' + QLatin1String(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Each file holds its own name, so the copy checked further down proves which file it was
        // made from.
        file.write("bytes of ");
        file.write(name);
    }
    // The host writes shared files below this folder, which is where the copy is looked for later.
    // It has to be running before the program, which pings it.
    standin::StandinHost host({.documentsDir = driver.scope().path(u"documents"_qs)});
    ASSERT_TRUE(host.start()) << host.errorString().toStdString();
    // Catches the file address that would otherwise open a desktop program.
    UrlRecorder desktop(u"file"_qs);

    startUnprotected();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(waitUntil([] { return Android::isSupported(); })) << "the host answered the ping";
    ASSERT_TRUE(tapInNavigator(u"localFilesRow"_qs));
    ASSERT_TRUE(driver.waitFor(u"localFileRow_Minutes.docx"_qs));
    EXPECT_TRUE(driver.find(u"localFileRow_notes.txt"_qs));
    driver.shoot(shotName("08-local-files"));

    // The search runs 200 ms after the last keystroke, on the names, in any letter case; cleared, all come back.
    ASSERT_TRUE(driver.type(u"localFilesSearch"_qs, u"zzz"_qs));
    // One millisecond short of the delay, so the old list must still be there; the next
    // millisecond makes up the 200 and lets the search run.
    driver.clock().advance(199ms);
    EXPECT_TRUE(driver.find(u"localFileRow_notes.txt"_qs)) << "not yet";
    driver.clock().advance(1ms);
    ASSERT_TRUE(driver.waitGone(u"localFileRow_Minutes.docx"_qs));
    ASSERT_TRUE(driver.type(u"localFilesSearch"_qs, QString()));
    driver.clock().advance(200ms);
    ASSERT_TRUE(driver.waitFor(u"localFileRow_notes.txt"_qs));
    // Found in "Minutes.docx" although the name is in small letters; "notes.txt" does not contain
    // it and has to go.
    ASSERT_TRUE(driver.type(u"localFilesSearch"_qs, u"DOC"_qs));
    driver.clock().advance(200ms);
    ASSERT_TRUE(driver.waitGone(u"localFileRow_notes.txt"_qs));
    EXPECT_TRUE(driver.find(u"localFileRow_Minutes.docx"_qs));
    ASSERT_TRUE(driver.tap(u"localFileRow_Minutes.docx"_qs));
    ASSERT_TRUE(driver.waitFor(u"fileOptions"_qs));
    EXPECT_EQ(driver.texts(u"fileOptions"_qs).size(), 2) << "a local file is not copied to the local files again";
    driver.shoot(shotName("09-file-options"));
    ASSERT_TRUE(driver.tapText(u"Open in another app"_qs));

    const QString copy = driver.scope().path(u"documents/Kelvane/Minutes.docx"_qs);
    ASSERT_TRUE(driver.waitFor(u"multiButtonAlert"_qs));
    // The message box can be up before the host has passed the file on, so the address is waited
    // for separately. If it never comes, the texts on the screen are printed.
    ASSERT_TRUE(waitUntil([&] { return !desktop.opened.empty(); }))
        << driver.texts(u"multiButtonAlert"_qs).join(u'|').toStdString() << driver.find(u"alert"_qs);
    EXPECT_EQ(desktop.opened.front(), QUrl::fromLocalFile(copy));
    QFile copied(copy);
    ASSERT_TRUE(copied.open(QIODevice::ReadOnly));
    // Not only the name but the content has arrived in the shared folder.
    EXPECT_EQ(copied.readAll(), "bytes of Minutes.docx");
    driver.shoot(shotName("10-opened"));
    ASSERT_TRUE(driver.tapText(u"Delete the copy"_qs));
    // Polled, since the file need not be gone yet when the tap returns.
    EXPECT_TRUE(waitUntil([&] { return !QFileInfo::exists(copy); }));

    ASSERT_TRUE(driver.tap(u"back"_qs));
    ASSERT_TRUE(driver.waitGone(u"localFilesView"_qs));
    EXPECT_THAT(driver.warnings(), testing::IsEmpty());
}

// An Office 365 site signs in through the host's browser window, then opens with the cookie it was given.
TEST_P(SettingsJourney, Office365SignInThroughTheHost)
{
    // A server of its own beside the driver's, because this one has to sign in by claims and show
    // a form. Its only account is the one that the script below types in.
    standin::StandinServer claims(
        standin::ServerOptions{.signIn = standin::SignInMode::Claims,
                               .accounts = {{.login = ProgramDriver::anna, .password = ProgramDriver::annasPassword}}});
    claims.model().addWeb(u"sites/online"_qs, u"Online"_qs);
    ASSERT_TRUE(claims.start());
    standin::StandinHost host({.documentsDir = driver.scope().path(u"documents"_qs)});
    ASSERT_TRUE(host.start()) << host.errorString().toStdString();
    // Becomes null by itself when the sign-in object is deleted, which is how the test learns that
    // the window has gone.
    QPointer<standin::WebSignIn> signIn;
    bool formShown = false;
    // Connected before the program starts, so that no window can open unseen.
    QObject::connect(&host, &standin::StandinHost::signInOpened, &host, [&](standin::WebSignIn* opened) {
        signIn = opened;
        // The parameter is captured by value, as the page loads long after the outer function has
        // returned.
        QObject::connect(opened->page(), &QWebEnginePage::loadFinished, opened, [&, opened](bool ok) {
            // Other pages may finish loading on the way; only the form's own path counts, and only
            // if it loaded without an error.
            if (ok && opened->page()->url().path() == u"/_forms/default.aspx")
                formShown = true;
        });
    });

    startUnprotected();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(waitUntil([] { return Android::isSupported(); }));
    addSite(u"Online"_qs, claims.origin() + u"/sites/online"_qs, true);
    ASSERT_FALSE(HasFatalFailure());

    // Closing the window abandons the sign-in: nothing opens, nothing is said.
    ASSERT_TRUE(tapInNavigator(u"siteRow_0"_qs));
    ASSERT_TRUE(waitUntil([&] { return formShown; })) << "the host's window shows the site's sign-in page";
    signIn->window()->close();
    // The sign-in must have ended before looking for an alert, or the check would pass merely
    // because nothing had happened yet.
    ASSERT_TRUE(waitUntil([&] { return signIn.isNull(); }));
    EXPECT_TRUE(driver.settle());
    EXPECT_EQ(driver.find(u"alert"_qs), nullptr);
    EXPECT_EQ(driver.find(u"listsView"_qs), nullptr);

    // Without this the wait below would end at once on the first window's form, and the script
    // would run in a page that is not there yet.
    formShown = false;
    ASSERT_TRUE(tapInNavigator(u"siteRow_0"_qs));
    ASSERT_TRUE(waitUntil([&] { return formShown; }));
    // The name and password have to match the server's account, and the ids those of its form;
    // otherwise the lists never open.
    signIn->page()->runJavaScript(u"document.getElementById('username').value = 'anna';"
                                  "document.getElementById('password').value = 'Kelvane-Demo-1';"
                                  "document.getElementById('submit').click();"_qs);
    ASSERT_TRUE(driver.waitFor(u"listsView"_qs));
    driver.shoot(shotName("11-office365-site"));
    EXPECT_THAT(journeys::withoutWebEngineNotes(driver.warnings()), testing::IsEmpty());
}

// The viewer shows an HTML text and a web page in the web view, and refuses an address that is not on the web.
TEST_P(SettingsJourney, TheViewerShowsTheWebAndNothingElse)
{
    startUnprotected();
    ASSERT_FALSE(HasFatalFailure());
    // The test sends the events itself, so the viewer can be given content that no screen of the
    // demo would offer.
    EventDispatcher& bus = driver.mainView().controller()->eventBus();

    bus.dispatchEvent(AppEvent::htmlContentSelected(
        u"<html><head><title>Team wiki</title></head><body><h1>Team wiki</h1><p>Welcome</p></body></html>"_qs,
        u"Home"_qs));
    ASSERT_TRUE(driver.waitFor(u"browserView"_qs));
    QQuickItem* page = nullptr;
    // The web view can appear later than the frame around it. It is looked up afresh after each
    // opening, since closing the viewer ends the use of the earlier item.
    ASSERT_TRUE(waitUntil([&] { return (page = driver.find(u"browserWebView"_qs)) != nullptr; }));
    ASSERT_TRUE(waitUntil([&] { return page->property("title").toString() == u"Team wiki"; }))
        << "the engine read the page";
    // The title is known before anything is painted, so the window is grabbed again and again
    // until dark pixels show up.
    EXPECT_TRUE(waitUntil([&] { return drawsText(page); })) << "and drew it";
    driver.shoot(shotName("12-wiki-page"));
    ASSERT_TRUE(driver.tap(u"close"_qs));
    ASSERT_TRUE(driver.waitGone(u"browserView"_qs));

    // A page from a server cannot read the device's files.
    const QString secret = driver.scope().path(u"storage/secret.txt"_qs);
    QFile file(secret);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("secret");
    // Closing writes the bytes out, so a page that could read the file would find something in it.
    file.close();
    // The title starts as "waiting", which is neither result. If the fetch succeeds it becomes
    // "read: secret", if it is refused "blocked", so the wait below ends only when the page has
    // really tried.
    bus.dispatchEvent(AppEvent::htmlContentSelected(
        u"<html><head><title>waiting</title></head><body><script>"
        "fetch('%1').then(r => r.text()).then(t => document.title = 'read: ' + t, () => document.title = 'blocked');"
        "</script></body></html>"_qs.arg(QUrl::fromLocalFile(secret).toString()),
        u"Page"_qs));
    ASSERT_TRUE(waitUntil([&] { return (page = driver.find(u"browserWebView"_qs)) != nullptr; }));
    ASSERT_TRUE(waitUntil([&] {
        const QString title = page->property("title").toString();
        return title == u"blocked" || title.startsWith(u"read");
    }));
    EXPECT_EQ(page->property("title").toString(), u"blocked"_qs);
    ASSERT_TRUE(driver.tap(u"close"_qs));
    ASSERT_TRUE(driver.waitGone(u"browserView"_qs));

    // A page of the web that asks for no sign-in.
    httplib::Server web;
    // The title and the words are both needed: one shows that the page was loaded, the other that
    // it was drawn.
    web.Get("/start", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("<html><head><title>Start</title></head><body>Start page</body></html>", "text/html");
    });
    // The system picks a free port. Binding before the thread starts means the port is known when
    // the address is put together.
    const int port = web.bind_to_any_port("127.0.0.1");
    std::thread serving([&] { web.listen_after_bind(); });
    // Runs on an early return from a failed assertion as well. Destroying a thread that was not
    // joined would end the whole test program, and the join returns only after the server has been
    // told to stop.
    const auto stopServing = qScopeGuard([&] {
        web.stop();
        serving.join();
    });
    const QString address = u"http://127.0.0.1:%1/start"_qs.arg(port);
    bus.dispatchEvent(AppEvent::urlSelected(address, u"Start"_qs));
    ASSERT_TRUE(waitUntil([&] { return (page = driver.find(u"browserWebView"_qs)) != nullptr; }));
    // The address has to reach the web view unchanged.
    EXPECT_EQ(page->property("url").toUrl(), QUrl(address));
    ASSERT_TRUE(waitUntil([&] { return page->property("title").toString() == u"Start"; }));
    EXPECT_TRUE(waitUntil([&] { return drawsText(page); }));
    driver.shoot(shotName("13-web-page"));
    ASSERT_TRUE(driver.tap(u"close"_qs));
    ASSERT_TRUE(driver.waitGone(u"browserView"_qs));

    // One address of a local file and one that would run a script. Each must bring up an alert and
    // no viewer, and the alert is closed so that the next address starts from the same state.
    for (const QString& refused : {u"file:///etc/passwd"_qs, u"javascript:alert(1)"_qs}) {
        bus.dispatchEvent(AppEvent::urlSelected(refused, u"Link"_qs));
        ASSERT_TRUE(driver.waitFor(u"alertOk"_qs));
        EXPECT_EQ(driver.find(u"browserView"_qs), nullptr);
        ASSERT_TRUE(driver.tap(u"alertOk"_qs));
    }
    EXPECT_THAT(journeys::withoutWebEngineNotes(driver.warnings()), testing::IsEmpty());
}

// Runs each test once per window, under a name that ends in the device's, such as "phone". The
// portrait tablet is the one where tapInNavigator has to open the pop-over.
INSTANTIATE_TEST_SUITE_P(Devices, SettingsJourney,
                         testing::Values(Device{"phone", {360, 640, 160}}, Device{"tabletLandscape", {1024, 768, 160}},
                                         Device{"tabletPortrait", {768, 1024, 160}}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace kelvane
