/*
 * Checks the geometry, the sizes and the pictures of the icon button and segmented button skins by
 * loading small QML snippets and reading the live items back. Inner parts are looked up by object
 * name, so renaming iconButtonIcon, iconButtonLabel or segmentBackground in a skin breaks these
 * tests. Layout is read after drainEvents wherever a test has just resized a button.
 */
#include "UiFixture.h"
#include "ui/theme/Display.h"

#include <QQmlEngine>

namespace kelvane {
namespace {

using ButtonSkins = UiFixture;

TEST_F(ButtonSkins, KeepTheIconFiveInsideTheRightEdge)
{
    ASSERT_TRUE(load(R"(
        Column {
            IconButtonSkin { objectName: "withIcon"; width: 200; text: "Sync"; icon.source: Icons.picture("refresh") }
            IconButtonSkin { objectName: "labelOnly"; width: 200; text: "Sync" }
        })"));
    QQuickItem* button = find("withIcon");
    QQuickItem* icon = findBelow(button, QLatin1String("iconButtonIcon"));
    // Measures the icon's right edge in the button's own coordinates, afresh on each call. A
    // button 200 wide gives 195 and one 320 wide gives 315, so the gap of five must survive a
    // resize.
    const auto rightEdge = [&] { return icon->mapToItem(button, QPointF(icon->width(), 0)).x(); };
    EXPECT_DOUBLE_EQ(rightEdge(), 195);
    button->setWidth(320);
    drainEvents();
    EXPECT_DOUBLE_EQ(rightEdge(), 315);

    // Without an icon the label sits in the middle, as the standard layout puts it.
    QQuickItem* labelOnly = find("labelOnly");
    QQuickItem* label = findBelow(labelOnly, QLatin1String("iconButtonLabel"));
    EXPECT_DOUBLE_EQ(label->mapToItem(labelOnly, QPointF(label->width() / 2, 0)).x(), 100);
    EXPECT_FALSE(findBelow(labelOnly, QLatin1String("iconButtonIcon"))->isVisible());
}

TEST_F(ButtonSkins, SizeIconButtonsByTheDensityClass)
{
    struct Case
    {
        int densityClass;
        double spacing, padding, height, radius;
    };
    // Classes 160 and 120 expect identical sizes, so the sizes stop shrinking at 160 in this
    // table.
    const Case cases[] = {{320, 10, 20, 86, 10}, {240, 7, 15, 65, 7.5}, {160, 5, 0, 36, 5}, {120, 5, 0, 36, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.densityClass);
        ASSERT_TRUE(load("IconButtonSkin { objectName: 'button'; text: 'Go' }"));
        auto* display = view.engine()->singletonInstance<Display*>(qmlTypeId("Kelvane.Ui", 1, 0, "Display"));
        ASSERT_TRUE(display);
        display->setDensityClass(c.densityClass);
        QQuickItem* button = find("button");
        button->setSize(QSizeF(button->implicitWidth(), button->implicitHeight()));
        drainEvents();
        EXPECT_DOUBLE_EQ(button->property("spacing").toDouble(), c.spacing);
        EXPECT_DOUBLE_EQ(button->property("leftPadding").toDouble(), c.padding);
        EXPECT_DOUBLE_EQ(button->property("topPadding").toDouble(), 0);
        EXPECT_DOUBLE_EQ(button->implicitHeight(), c.height);
        EXPECT_DOUBLE_EQ(button->property("background").value<QQuickItem*>()->property("radius").toDouble(), c.radius);
        // Display belongs to the engine and not to the loaded button, so a class set here would
        // carry over into the next pass.
        display->setDensityClass(160);
    }
}

TEST_F(ButtonSkins, ShowThePressedPictureWhileDown)
{
    ASSERT_TRUE(load(R"(
        Row {
            SegmentedButtonLeftSkin { objectName: "left"; text: "All" }
            SegmentedButtonRightSkin { objectName: "right"; text: "Favourites"; enabled: false }
        })"));
    QQuickItem* left = find("left");
    // Compares the file name alone, so the test does not depend on the folder the pictures are
    // served from.
    const auto picture = [](QQuickItem* button) {
        return findBelow(button, QLatin1String("segmentBackground"))->property("source").toUrl().fileName();
    };
    EXPECT_EQ(picture(left), u"segmentLeftUp.png"_qs);
    press(left);
    EXPECT_EQ(left->property("state").toString(), u"down"_qs);
    EXPECT_EQ(picture(left), u"segmentLeftDown.png"_qs);
    shoot(u"SegmentedButtonPressed"_qs);
    release(left);
    EXPECT_EQ(picture(left), u"segmentLeftUp.png"_qs);

    // A disabled segment has a third picture, neither the up nor the down one.
    QQuickItem* right = find("right");
    EXPECT_EQ(right->property("state").toString(), u"disabled"_qs);
    EXPECT_EQ(picture(right), u"segmentRightBase.png"_qs);
}

} // namespace
} // namespace kelvane
