#include "JourneySteps.h"
#include "support/ProgramDriver.h"
#include "ui/windows/MainViewCommons.h"

#include <gmock/gmock.h>

namespace kelvane {
namespace {

struct Device
{
    const char* name;
    DeviceDisplay display;
};

class FirstStartJourney : public testing::TestWithParam<Device>
{
protected:
    QString shotName(const char* step) const
    {
        return QString::fromLatin1(GetParam().name) + u'-' + QLatin1String(step);
    }
};

// Markup in a title is the person's text, not formatting.
const QString siteTitle = QStringLiteral("Team <b>Site</b>");

// First start, a password, a site, a sub-site, a favourite, back to the sites, a restart, a wrong and then the
// right password.
TEST_P(FirstStartJourney, FromFirstStartToTheSitesAgain)
{
    ProgramDriver driver(GetParam().display);
    driver.start();

    ASSERT_TRUE(driver.waitFor(u"passwordDialog"_qs));
    driver.shoot(shotName("01-password-help"));
    ASSERT_TRUE(driver.tap(u"ok"_qs));
    ASSERT_TRUE(driver.type(u"password1"_qs, journeys::localPassword));
    ASSERT_TRUE(driver.type(u"password2"_qs, journeys::localPassword));
    driver.shoot(shotName("02-password-set"));
    ASSERT_TRUE(driver.tap(u"ok"_qs));
    ASSERT_TRUE(driver.waitGone(u"passwordDialog"_qs));

    // No site yet: one row that offers to add one.
    ASSERT_TRUE(driver.waitFor(u"siteRow_0"_qs));
    EXPECT_THAT(driver.texts(u"siteRow_0"_qs), testing::Contains(u"Add a site"_qs));
    EXPECT_EQ(driver.find(u"siteRow_1"_qs), nullptr);
    driver.shoot(shotName("03-no-sites"));

    ASSERT_TRUE(driver.tap(u"siteRow_0"_qs));
    ASSERT_TRUE(driver.waitFor(u"siteSettingsDialog"_qs));
    ASSERT_TRUE(driver.type(u"siteName"_qs, siteTitle));
    ASSERT_TRUE(driver.type(u"siteUrl"_qs, driver.teamSiteUrl()));
    ASSERT_TRUE(driver.type(u"siteUser"_qs, ProgramDriver::anna));
    ASSERT_TRUE(driver.type(u"sitePassword"_qs, ProgramDriver::annasPassword));
    driver.shoot(shotName("04-site-editor"));
    ASSERT_TRUE(driver.tap(u"save"_qs));
    ASSERT_TRUE(driver.waitGone(u"siteSettingsDialog"_qs));
    EXPECT_THAT(driver.texts(u"siteRow_0"_qs), testing::Contains(siteTitle));
    driver.shoot(shotName("05-one-site"));

    ASSERT_TRUE(driver.tap(u"siteRow_0"_qs));
    ASSERT_TRUE(driver.waitFor(u"webRow_Projects"_qs));
    EXPECT_TRUE(driver.find(u"listRow_Shared Documents"_qs));
    driver.shoot(shotName("06-team-site"));
    if (GetParam().display.width > 600 && GetParam().display.width < GetParam().display.height) {
        // The navigator pane keeps its docked size of 30 % of the landscape width, framed by 10 px on each side,
        // below and to the right of the navigator button, shifted by 10 and 45.
        const QQuickItem* balloon = driver.find(u"navigatorPopOver"_qs);
        const QQuickItem* button = driver.find(u"navigatorButton"_qs);
        ASSERT_TRUE(balloon && button);
        const QRectF anchor = button->mapRectToScene(QRectF(0, 0, button->width(), button->height()));
        EXPECT_EQ(balloon->width(), 307 + 20);
        EXPECT_EQ(balloon->height(), 768 + 20);
        EXPECT_EQ(balloon->x(), std::trunc(anchor.x() + anchor.width() / 2) + 10);
        EXPECT_EQ(balloon->y(), std::trunc(anchor.bottom() + 30) + 45);
    }

    ASSERT_TRUE(driver.tap(u"webRow_Projects"_qs));
    ASSERT_TRUE(driver.waitFor(u"webRow_Apollo Launch"_qs));
    if (GetParam().display.width > 600) {
        // A turn to portrait leaves the navigator in its pop-over, behind the navigator button; a turn to landscape
        // docks it again.
        const bool portraitFirst = GetParam().display.width < GetParam().display.height;
        driver.rotate();
        if (!portraitFirst) {
            ASSERT_TRUE(driver.tap(u"navigatorButton"_qs));
        }
        ASSERT_TRUE(driver.waitFor(u"webRow_Apollo Launch"_qs));
        driver.shoot(shotName("07-projects-rotated"));
        driver.rotate();
        if (portraitFirst) {
            ASSERT_TRUE(driver.tap(u"navigatorButton"_qs));
        }
        ASSERT_TRUE(driver.waitFor(u"webRow_Apollo Launch"_qs));
    }

    // The star marks the row's own web; the favourites then show it alone.
    ASSERT_TRUE(driver.tap(u"edit"_qs));
    ASSERT_TRUE(driver.tap(u"favoriteToggle_Apollo Launch"_qs));
    driver.shoot(shotName("08-favourites-edit"));
    ASSERT_TRUE(driver.tap(u"save"_qs));
    ASSERT_TRUE(driver.tap(u"favoritesEntry"_qs));
    ASSERT_TRUE(driver.waitFor(u"webRow_Apollo Launch"_qs));
    EXPECT_TRUE(driver.waitGone(u"listHeader"_qs) || driver.texts(u"webChildren"_qs).size() <= 3);
    driver.shoot(shotName("09-favourites"));

    driver.back();
    ASSERT_TRUE(driver.waitFor(u"webRow_Projects"_qs));
    driver.back();
    ASSERT_TRUE(driver.waitFor(u"homeView"_qs));
    ASSERT_TRUE(driver.waitGone(u"listsView"_qs));
    driver.back();
    ASSERT_TRUE(driver.waitFor(u"siteRow_0"_qs));

    driver.quit();
    driver.start();
    ASSERT_TRUE(driver.waitFor(u"passwordDialog"_qs));
    EXPECT_EQ(driver.find(u"cancel"_qs), nullptr) << "the enter page has no way on but the password";
    ASSERT_TRUE(driver.type(u"password1"_qs, u"Not-the-password-9"_qs));
    ASSERT_TRUE(driver.tap(u"ok"_qs));
    ASSERT_TRUE(driver.waitFor(u"alertOk"_qs));
    EXPECT_THAT(driver.texts(u"alert"_qs), testing::Contains(u"The password is not correct. Try again."_qs));
    driver.shoot(shotName("10-wrong-password"));
    ASSERT_TRUE(driver.tap(u"alertOk"_qs));
    driver.back();
    ASSERT_TRUE(driver.unlock(journeys::localPassword));
    EXPECT_THAT(driver.texts(u"siteRow_0"_qs), testing::Contains(siteTitle));
    driver.shoot(shotName("11-restarted"));

    EXPECT_THAT(driver.warnings(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Devices, FirstStartJourney,
                         testing::Values(Device{"phone", {360, 640, 160}}, Device{"tabletLandscape", {1024, 768, 160}},
                                         Device{"tabletPortrait", {768, 1024, 160}}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace kelvane
