#include "support/ProgramDriver.h"

#include <gmock/gmock.h>

namespace kelvane {
namespace {

// A site added and then deleted through the sites screen's edit mode, whose controls are made when it is entered.
TEST(SitesJourney, ASiteIsAddedAndDeletedInEditMode)
{
    ProgramDriver driver({.width = 360, .height = 640, .dotsPerInch = 160});
    driver.start();
    ASSERT_TRUE(driver.waitFor(u"passwordDialog"_qs));
    ASSERT_TRUE(driver.tap(u"ok"_qs));
    ASSERT_TRUE(driver.tap(u"ok"_qs));
    ASSERT_TRUE(driver.waitGone(u"passwordDialog"_qs));

    ASSERT_TRUE(driver.tap(u"siteRow_0"_qs));
    ASSERT_TRUE(driver.waitFor(u"siteSettingsDialog"_qs));
    ASSERT_TRUE(driver.type(u"siteName"_qs, u"Short-lived"_qs));
    ASSERT_TRUE(driver.type(u"siteUrl"_qs, driver.teamSiteUrl()));
    ASSERT_TRUE(driver.type(u"siteUser"_qs, ProgramDriver::anna));
    ASSERT_TRUE(driver.type(u"sitePassword"_qs, ProgramDriver::annasPassword));
    ASSERT_TRUE(driver.tap(u"save"_qs));
    ASSERT_TRUE(driver.waitGone(u"siteSettingsDialog"_qs));
    EXPECT_THAT(driver.texts(u"siteRow_0"_qs), testing::Contains(u"Short-lived"_qs));
    EXPECT_FALSE(driver.find(u"selectToDelete_0"_qs)) << "no edit controls outside edit mode";

    ASSERT_TRUE(driver.tap(u"editToggle"_qs));
    ASSERT_TRUE(driver.tap(u"selectToDelete_0"_qs));
    driver.shoot(u"phone-sites-delete"_qs);
    ASSERT_TRUE(driver.tap(u"deleteButton_0"_qs));
    ASSERT_TRUE(driver.waitGone(u"deleteButton_0"_qs));
    EXPECT_THAT(driver.texts(u"siteRow_0"_qs), testing::Not(testing::Contains(u"Short-lived"_qs)));

    // Gone from the store as well.
    driver.quit();
    driver.start();
    ASSERT_TRUE(driver.waitFor(u"siteRow_0"_qs));
    EXPECT_THAT(driver.texts(u"siteRow_0"_qs), testing::Not(testing::Contains(u"Short-lived"_qs)));
    EXPECT_TRUE(driver.warnings().isEmpty()) << driver.warnings().join(u'\n').toStdString();
}

} // namespace
} // namespace kelvane
