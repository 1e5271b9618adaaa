/*
 * Runs the animated change of a bottom bar's title area and checks its start, its middle and its
 * end. The QML function change() makes a helper, lets it capture the old title, swaps the bar's
 * actions, and only then prepares and starts the play; captured after the swap, the old title
 * would already be gone. The tests call it by name, then follow the helper's properties until the
 * helper itself disappears.
 */
#include "UiFixture.h"
#include "presenters/base/BarAction.h"
#include "ui/navigation/ScreenView.h"

namespace kelvane {
namespace {

// A bottom bar whose title area changes from two buttons to one, animated as at a navigator's pop.
const char* const barWithTitles = R"(
    Item {
        id: root
        property var helper: null
        Component { id: transition; ViewTransitionHelper {} }
        ActionBar {
            id: bar
            objectName: "bar"
            width: 360
            y: 500
            bottomEdge: true
        }
        function change(direction, actions) {
            helper = transition.createObject(bar, {"bar": bar, "direction": direction});
            helper.captureBottomBarStartValues();
            bar.titleActions = actions;
            helper.prepareBottomBarPlay();
            helper.playSoon();
        }
    })";

class TitleTransition : public UiFixture
{
protected:
    /// Loads the bar with the title controls "first" and "second".
    QQuickItem* loadBar()
    {
        QQuickItem* root = load(barWithTitles);
        if (root) {
            find("bar")->setProperty("titleActions", barActions({control(u"first"_qs), control(u"second"_qs)}));
            drainEvents();
        }
        return root;
    }

    /// A control of the title area, owned by the bar.
    BarAction* control(const QString& name)
    {
        // find() looks in the loaded content, so the QML has to be loaded before a control is
        // made.
        return new BarAction(
            name, name, {}, [] {}, find("bar"));
    }
};

TEST_F(TitleTransition, SlidesAPictureOfTheOldTitleOutAndTheNewTitleIn)
{
    QQuickItem* root = loadBar();
    ASSERT_TRUE(root);
    QQuickItem* titleArea = find("titleArea");
    QObject* shift = find("bar")->property("titleShift").value<QObject*>();
    QMetaObject::invokeMethod(root, "change", Q_ARG(QVariant, u"right"_qs), Q_ARG(QVariant, QVariantList()));

    auto* helper = root->property("helper").value<QQuickItem*>();
    ASSERT_TRUE(helper);
    QQuickItem* picture = findBelow(helper, QLatin1String("oldTitlePicture"));
    ASSERT_TRUE(picture);
    EXPECT_TRUE(picture->property("taken").toBool());
    EXPECT_GT(picture->width(), 8) << "the old area with 4 px on each side";
    // The bar is 360 wide, and 360 / 2.5 is 144: with "right" the new title starts 144 px to the
    // left of its place.
    EXPECT_EQ(helper->property("offset").toDouble(), -360 / 2.5);
    EXPECT_EQ(titleArea->opacity(), 0) << "the new title starts unseen";

    // Catches the animation under way: both opacities must have left their start values of 1 and
    // 0, while the shift has not yet reached 0.
    ASSERT_TRUE(waitUntil([&] { return helper->property("progress").toDouble() > 0.2; }));
    EXPECT_LT(picture->opacity(), 1);
    EXPECT_GT(titleArea->opacity(), 0);
    EXPECT_LT(shift->property("x").toDouble(), 0) << "coming in from the left";

    // The property reads null once the helper is gone, which marks the end of the transition.
    ASSERT_TRUE(waitUntil([&] { return root->property("helper").value<QQuickItem*>() == nullptr; }));
    drainEvents();
    // The title area has to be left at rest: fully opaque, unshifted, and without a layer that
    // would keep drawing it through a texture.
    EXPECT_EQ(titleArea->opacity(), 1);
    EXPECT_EQ(shift->property("x").toDouble(), 0);
    EXPECT_FALSE(titleArea->property("layer").value<QObject*>()->property("enabled").toBool());
}

TEST_F(TitleTransition, WithoutOldTitleOnlyTheNewOneSlidesIn)
{
    // Loaded without loadBar(), so the title area is empty when the start values are captured and
    // no picture is taken.
    QQuickItem* root = load(barWithTitles);
    ASSERT_TRUE(root);
    QMetaObject::invokeMethod(root, "change", Q_ARG(QVariant, QString()),
                              Q_ARG(QVariant, barActions({control(u"first"_qs)})));
    auto* helper = root->property("helper").value<QQuickItem*>();
    ASSERT_TRUE(helper);
    EXPECT_FALSE(findBelow(helper, QLatin1String("oldTitlePicture"))->property("taken").toBool());
    // An empty direction starts the new title on the other side, 144 px to the right.
    EXPECT_EQ(helper->property("offset").toDouble(), 360 / 2.5);
    ASSERT_TRUE(waitUntil([&] { return root->property("helper").value<QQuickItem*>() == nullptr; }));
    EXPECT_EQ(find("titleArea")->opacity(), 1);
}

} // namespace
} // namespace kelvane
