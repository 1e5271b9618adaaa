/*
 * Checks static display helpers against fixed numbers: telling a tablet from a phone, sizing
 * dialogs on a stage and scaling lengths by screen density. The tests pass plain values and share
 * no state, so their order does not matter. The whole numbers expected show where a fraction is
 * dropped.
 */
#include "presenters/icons/Utils.h"

#include <gtest/gtest.h>

namespace kelvane {
namespace {

TEST(DisplayHelpers, TellsTabletsFromPhonesByTheDiagonal)
{
    // The diagonal in pixels over the density decides: 960 by 600 is about 1132 pixels, which at
    // 160 makes 7.1 inches.
    EXPECT_TRUE(Utils::isTablet({.stageWidth = 960, .stageHeight = 600, .screenDotsPerInch = 160}));
    EXPECT_FALSE(Utils::isTablet({.stageWidth = 800, .stageHeight = 480, .screenDotsPerInch = 240}));
    // Exactly 4.9 inches, and a little less.
    EXPECT_TRUE(Utils::isTablet({.stageWidth = 490, .stageHeight = 0, .screenDotsPerInch = 100}));
    EXPECT_FALSE(Utils::isTablet({.stageWidth = 391, .stageHeight = 294, .screenDotsPerInch = 100}));
    EXPECT_FALSE(Utils::isTablet({.stageWidth = 360, .stageHeight = 640, .screenDotsPerInch = 160}));
    EXPECT_TRUE(Utils::isTablet({.stageWidth = 1024, .stageHeight = 768, .screenDotsPerInch = 160}));
    // A density of zero must answer false, although dividing by it would give an infinite
    // diagonal.
    EXPECT_FALSE(Utils::isTablet({.stageWidth = 1024, .stageHeight = 768, .screenDotsPerInch = 0}));

    EXPECT_TRUE(Utils::isLandscape(1024, 768));
    EXPECT_FALSE(Utils::isLandscape(500, 500));
    EXPECT_FALSE(Utils::isLandscape(360, 640));
}

TEST(DisplayHelpers, SizesDialogsByKind)
{
    struct Case
    {
        QString kind;
        int width;
        int height;
    };
    // On a stage of 1000 by 801.
    const Case cases[] = {
        {Utils::MODAL_SIZE_SMALL, 350, 240},
        {Utils::MODAL_SIZE_SMALL_DIALOG, 350, 240},
        {Utils::MODAL_SIZE_LONG_TEXT_ALERT_DIALOG, 900, 400},
        {Utils::MODAL_SIZE_MEDIUM, 550, 560},
        {Utils::MODAL_SIZE_LARGE, 900, 720},
        {Utils::MODAL_SIZE_FULLSCREEN, 950, 720},
        {u"anything"_qs, 900, 720},
    };
    // 70 percent of 801 is 560.7 and 560 is expected, so the fraction is cut, not rounded. An
    // unknown kind gets the large size.
    for (const Case& c : cases) {
        EXPECT_EQ(Utils::getModalViewWidth(1000, c.kind), c.width) << c.kind.toStdString();
        EXPECT_EQ(Utils::getModalViewHeight(801, c.kind), c.height) << c.kind.toStdString();
    }
}

TEST(DisplayHelpers, ScalesByTheDensityClass)
{
    // 5 * 240 / 160 is 7.5, cut to 7 for a height, while widths keep their fraction. Densities
    // below 160 do not shrink: 120 still gives 5.
    EXPECT_EQ(Utils::getHeightforDpi(5, 240), 7);
    EXPECT_EQ(Utils::getHeightforDpi(5, 320), 10);
    EXPECT_EQ(Utils::getHeightforDpi(5, 160), 5);
    EXPECT_EQ(Utils::getHeightforDpi(5, 120), 5);
    EXPECT_DOUBLE_EQ(Utils::getWidthForCurrentDPI(15, 240), 22.5);
    EXPECT_DOUBLE_EQ(Utils::getWidthForCurrentDPI(90, 160), 90);

    EXPECT_EQ(Utils::densityClassForDpi(96), 120);
    EXPECT_EQ(Utils::densityClassForDpi(160), 160);
    EXPECT_EQ(Utils::densityClassForDpi(240), 240);
    EXPECT_EQ(Utils::densityClassForDpi(320), 320);
    EXPECT_EQ(Utils::densityClassForDpi(441), 480);
}

} // namespace
} // namespace kelvane
