/*
 * Walks the program through adding a site and deleting it again, on three display sizes, and
 * restarts it at the end to check what was stored. Controls are found by object name, and a step
 * that fails ends the test at once, since the next one needs the screen it leaves behind.
 */
#include "JourneySteps.h"
#include "support/ProgramDriver.h"

#include <gmock/gmock.h>

namespace kelvane {
namespace {

using journeys::Device;

class SitesJourney : public testing::TestWithParam<Device>
{
};

// A site added and then deleted through the sites screen's edit mode, whose controls are made when it is entered.
TEST_P(SitesJourney, ASiteIsAddedAndDeletedInEditMode)
{
    ProgramDriver driver(GetParam().display);
    driver.start();
    ASSERT_TRUE(driver.waitFor(u"passwordDialog"_qs));
    ASSERT_TRUE(driver.tap(u"ok"_qs));
    // The first ok closes the help, this one the password dialog with no password typed.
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
    // Row 0 opened the empty form above; after saving, the same name stands for the new site.
    EXPECT_THAT(driver.texts(u"siteRow_0"_qs), testing::Contains(u"Short-lived"_qs));
    EXPECT_FALSE(driver.find(u"selectToDelete_0"_qs)) << "no edit controls outside edit mode";

    ASSERT_TRUE(driver.tap(u"editToggle"_qs));
    ASSERT_TRUE(driver.tap(u"selectToDelete_0"_qs));
    driver.shoot(QString::fromLatin1(GetParam().name) + u"-sites-delete"_qs);
    ASSERT_TRUE(driver.tap(u"deleteButton_0"_qs));
    ASSERT_TRUE(driver.waitGone(u"deleteButton_0"_qs));
    EXPECT_THAT(driver.texts(u"siteRow_0"_qs), testing::Not(testing::Contains(u"Short-lived"_qs)));

    // Gone from the store as well.
    driver.quit();
    driver.start();
    // Wait for the row first: Not(Contains) below would also pass on an empty list of texts.
    ASSERT_TRUE(driver.waitFor(u"siteRow_0"_qs));
    EXPECT_THAT(driver.texts(u"siteRow_0"_qs), testing::Not(testing::Contains(u"Short-lived"_qs)));
    EXPECT_TRUE(driver.warnings().isEmpty()) << driver.warnings().join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Devices, SitesJourney,
                         testing::Values(Device{"phone", {360, 640, 160}}, Device{"tabletLandscape", {1024, 768, 160}},
                                         Device{"tabletPortrait", {768, 1024, 160}}),
                         journeys::deviceName);

} // namespace
} // namespace kelvane
