#include "server/faults/FaultInjector.h"
#include "shell/AppController.h"
#include "support/ProgramDriver.h"
#include "support/Waiting.h"
#include "ui/navigation/ViewNavigator.h"
#include "ui/windows/SmartPhoneMainView.h"
#include "ui/windows/TabletMainView.h"

#include <QQuickItem>
#include <QQuickView>
#include <QTest>

#include <gmock/gmock.h>

namespace kelvane {
namespace {

using standin::FaultKind;

struct Device
{
    const char* name;
    DeviceDisplay display;
};

class BrowsingFaultsJourney : public testing::TestWithParam<Device>
{
protected:
    ProgramDriver driver{GetParam().display};

    bool tablet() const { return GetParam().display.width > 600; }

    QString shotName(const char* step) const
    {
        return QString::fromLatin1(GetParam().name) + u"-faults-"_qs + QLatin1String(step);
    }

    /// The row of the sites screen that shows this title.
    QString siteRow(const QString& title)
    {
        for (int i = 0; i < 10; ++i) {
            const QString name = u"siteRow_"_qs + QString::number(i);
            if (driver.texts(name).contains(title))
                return name;
        }
        ADD_FAILURE() << "no site row shows " << title.toStdString();
        return {};
    }

    void addSite(const QString& title, const QString& url, const QString& password)
    {
        ASSERT_TRUE(driver.tap(u"addSite"_qs));
        ASSERT_TRUE(driver.waitFor(u"siteSettingsDialog"_qs));
        // The dialog lies over everything, the tablet's navigator pop-over included: a tap reaches its fields.
        ASSERT_TRUE(driver.tap(u"siteDomain"_qs));
        EXPECT_TRUE(driver.find(u"siteDomain"_qs)->hasActiveFocus());
        ASSERT_TRUE(driver.type(u"siteName"_qs, title));
        ASSERT_TRUE(driver.type(u"siteUrl"_qs, url));
        ASSERT_TRUE(driver.type(u"siteUser"_qs, ProgramDriver::anna));
        ASSERT_TRUE(driver.type(u"sitePassword"_qs, password));
        ASSERT_TRUE(driver.tap(u"save"_qs));
        ASSERT_TRUE(driver.waitGone(u"siteSettingsDialog"_qs));
    }

    /// Opening the site ends in a readable error alert, with the busy overlay gone and no level opened.
    void expectFailureAlert(const QString& title, const char* shot)
    {
        ASSERT_TRUE(driver.tap(siteRow(title)));
        ASSERT_TRUE(driver.waitFor(u"alertOk"_qs)) << title.toStdString();
        EXPECT_FALSE(driver.mainView().loading());
        EXPECT_THAT(driver.texts(u"modalBar"_qs), testing::Contains(u"Error"_qs));
        const QStringList message = driver.texts(u"alertMessage"_qs);
        ASSERT_EQ(message.size(), 1);
        EXPECT_FALSE(message.first().startsWith(u"errorMessage."_qs)) << message.first().toStdString();
        EXPECT_FALSE(message.first().startsWith(u'*')) << message.first().toStdString();
        driver.shoot(shotName(shot));
        ASSERT_TRUE(driver.tap(u"alertOk"_qs));
        ASSERT_TRUE(driver.waitGone(u"alert"_qs));
        EXPECT_EQ(driver.mainView().controller()->listsDepth(), 0);
        expectInStep();
    }

    /// The controller's web levels, the navigator's views and the views on screen agree.
    void expectInStep()
    {
        ViewNavigator* navigator = nullptr;
        QString pane;
        if (auto* window = dynamic_cast<TabletMainView*>(&driver.mainView())) {
            navigator = window->navigatorPane()->viewNavigator();
            pane = u"navigatorStack"_qs;
        } else if (auto* phone = dynamic_cast<SmartPhoneMainView*>(&driver.mainView())) {
            navigator = phone->viewNavigator();
            pane = u"phoneNavigator"_qs;
        }
        ASSERT_TRUE(navigator);
        EXPECT_EQ(navigator->depth(), driver.mainView().controller()->listsDepth() + 1);
        auto* root = static_cast<QQuickView&>(driver.window()).rootObject();
        auto* layout = root ? root->findChild<QQuickItem*>(pane) : nullptr;
        auto* stack = layout ? layout->findChild<QQuickItem*>(u"viewStack"_qs) : nullptr;
        ASSERT_TRUE(stack);
        EXPECT_EQ(stack->property("depth").toInt(), navigator->depth());
    }
};

// Every way of failing to reach a site ends in an alert that a person can read, and the sites screen stays usable;
// taps, back and turns while a level loads or slides in leave the screens and the controller in step.
TEST_P(BrowsingFaultsJourney, FailuresEndInAlertsAndHurriedTapsKeepTheStacksInStep)
{
    driver.start();
    ASSERT_TRUE(driver.waitFor(u"passwordDialog"_qs));
    ASSERT_TRUE(driver.tap(u"ok"_qs));
    ASSERT_TRUE(driver.tap(u"ok"_qs));
    ASSERT_TRUE(driver.waitGone(u"passwordDialog"_qs));
    ASSERT_TRUE(driver.waitFor(u"siteRow_0"_qs));

    const QString team = driver.teamSiteUrl();
    ASSERT_NO_FATAL_FAILURE(
        addSite(u"A nowhere"_qs, driver.server().origin() + u"/sites/nowhere"_qs, ProgramDriver::annasPassword));
    ASSERT_NO_FATAL_FAILURE(addSite(u"B wrong password"_qs, team, u"Not-her-password-1"_qs));
    ASSERT_NO_FATAL_FAILURE(addSite(u"C login page"_qs, team, ProgramDriver::annasPassword));
    ASSERT_NO_FATAL_FAILURE(addSite(u"D stopped"_qs, team, ProgramDriver::annasPassword));

    // Two quick taps on Save store the site once, and the second lands on nothing of the screen beneath.
    ASSERT_TRUE(driver.tap(u"addSite"_qs));
    ASSERT_TRUE(driver.waitFor(u"siteSettingsDialog"_qs));
    ASSERT_TRUE(driver.type(u"siteName"_qs, u"E saved once"_qs));
    ASSERT_TRUE(driver.type(u"siteUrl"_qs, team));
    QQuickItem* save = driver.waitFor(u"save"_qs);
    ASSERT_TRUE(save);
    const QPoint onSave = save->mapToScene(QPointF(save->width() / 2, save->height() / 2)).toPoint();
    for (int i = 0; i < 2; ++i) {
        QTest::mouseClick(&driver.window(), Qt::LeftButton, {}, onSave);
        drainEvents();
    }
    ASSERT_TRUE(driver.waitGone(u"siteSettingsDialog"_qs));
    int saved = 0;
    for (int i = 0; i < 10; ++i)
        saved += int(driver.texts(u"siteRow_"_qs + QString::number(i)).contains(u"E saved once"_qs));
    EXPECT_EQ(saved, 1);
    EXPECT_FALSE(driver.find(u"selectToDelete_0"_qs)) << "the second tap put the sites in edit mode";

    ASSERT_NO_FATAL_FAILURE(expectFailureAlert(u"A nowhere"_qs, "01-wrong-address"));
    ASSERT_NO_FATAL_FAILURE(expectFailureAlert(u"B wrong password"_qs, "02-wrong-password"));

    // A server whose session ran out answers with its sign-in page.
    driver.server().faults().add({.kind = FaultKind::LoginPage, .operation = u"GetWeb"_qs});
    ASSERT_NO_FATAL_FAILURE(expectFailureAlert(u"C login page"_qs, "03-login-page"));

    driver.server().stop();
    ASSERT_NO_FATAL_FAILURE(expectFailureAlert(u"D stopped"_qs, "04-stopped-server"));
    ASSERT_TRUE(driver.server().start());

    // Back and a turn while the site loads: the overlay takes them, and the level comes when the answer does.
    driver.server().faults().add({.kind = FaultKind::Hang, .operation = u"GetWeb"_qs});
    ASSERT_TRUE(driver.tapNow(siteRow(u"C login page"_qs)));
    ASSERT_TRUE(driver.tapNow(siteRow(u"C login page"_qs)));
    ASSERT_TRUE(waitUntil([&] { return driver.server().faults().hanging() == 1; }));
    EXPECT_TRUE(driver.mainView().loading());
    // The overlay covers the tablet's navigator pop-over as well.
    (void)driver.tapNow(u"addSite"_qs);
    driver.backNow();
    driver.backNow();
    if (tablet())
        driver.rotateNow();
    EXPECT_TRUE(driver.mainView().loading());
    EXPECT_EQ(driver.mainView().controller()->listsDepth(), 0);
    driver.shoot(shotName("05-loading"));
    driver.server().faults().releaseHangs();
    if (tablet() && driver.window().width() < driver.window().height() && !driver.find(u"webRow_Projects"_qs)) {
        ASSERT_TRUE(driver.tap(u"navigatorButton"_qs));
    }
    ASSERT_TRUE(driver.waitFor(u"webRow_Projects"_qs));
    EXPECT_EQ(driver.mainView().controller()->listsDepth(), 1);
    EXPECT_FALSE(driver.find(u"siteSettingsDialog"_qs));
    expectInStep();

    // Two quick taps on a sub-site, then back while the next level slides in.
    ASSERT_TRUE(driver.tapNow(u"webRow_Projects"_qs));
    (void)driver.tapNow(u"webRow_Projects"_qs);
    ASSERT_TRUE(driver.settle());
    expectInStep();
    ASSERT_TRUE(driver.waitFor(u"webRow_Apollo Launch"_qs));
    ASSERT_TRUE(driver.tapNow(u"webRow_Apollo Launch"_qs));
    driver.backNow();
    if (tablet())
        driver.rotateNow();
    driver.backNow();
    ASSERT_TRUE(driver.settle());
    expectInStep();
    driver.shoot(shotName("06-after-hurry"));

    // Back to the sites, one level at a time.
    for (int i = 0; i < 5 && driver.mainView().controller()->listsDepth() > 0; ++i) {
        driver.back();
        ASSERT_TRUE(driver.settle());
        expectInStep();
    }
    EXPECT_EQ(driver.mainView().controller()->listsDepth(), 0);
    if (tablet() && driver.window().width() < driver.window().height() && !driver.find(u"homeView"_qs)) {
        ASSERT_TRUE(driver.tap(u"navigatorButton"_qs));
    }
    ASSERT_TRUE(driver.waitFor(u"homeView"_qs));

    // The contents pane's home view shows the watermark of the orientation.
    if (tablet()) {
        for (int turn = 0; turn < 2; ++turn) {
            const bool portrait = driver.window().width() < driver.window().height();
            EXPECT_TRUE(driver.find(portrait ? u"watermarkPortrait"_qs : u"watermarkLandscape"_qs));
            EXPECT_FALSE(driver.find(portrait ? u"watermarkLandscape"_qs : u"watermarkPortrait"_qs));
            driver.rotate();
        }
    }

    EXPECT_THAT(driver.warnings(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Devices, BrowsingFaultsJourney,
                         testing::Values(Device{"phone", {360, 640, 160}}, Device{"tabletLandscape", {1024, 768, 160}},
                                         Device{"tabletPortrait", {768, 1024, 160}}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace kelvane
