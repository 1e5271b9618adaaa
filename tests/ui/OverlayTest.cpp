/*
 * Checks two overlays on loaded QML: the busy glass, which must cover its parent, swallow taps and
 * stay centred when the size changes, and the synchronisation notice. A counter in an area beneath
 * the glass tells whether a tap got through.
 */
#include "UiFixture.h"

namespace kelvane {
namespace {

using Overlays = UiFixture;

TEST_F(Overlays, BusyOverlayCoversItsParentAndStaysCentred)
{
    QQuickItem* root = load(R"(
        Item {
            property int tapsBeneath: 0
            MouseArea { objectName: "beneath"; anchors.fill: parent; onClicked: parent.tapsBeneath += 1 }
            LoadingGlass { objectName: "glass"; visible: false }
        })");
    ASSERT_TRUE(root);
    QQuickItem* glass = find("glass");
    QQuickItem* picture = find("loadingPicture");
    QQuickItem* indicator = find("loadingIndicator");
    EXPECT_EQ(glass->size(), QSizeF(360, 640));
    // The picture is loaded lazily: its item is null until the glass is first visible.
    EXPECT_FALSE(picture->property("item").value<QQuickItem*>()) << "made at the first showing";

    glass->setVisible(true);
    drainEvents();
    EXPECT_TRUE(picture->property("item").value<QQuickItem*>());
    tap(find("beneath"));
    EXPECT_EQ(root->property("tapsBeneath").toInt(), 0);

    // Rotated: both stay in the middle.
    view.resize(640, 360);
    // The root is given the new size explicitly, in step with the window. The middle then moves to
    // 640 / 2 = 320 and 360 / 2 = 180.
    root->setSize(QSizeF(640, 360));
    drainEvents();
    for (QQuickItem* part : {picture, indicator}) {
        EXPECT_DOUBLE_EQ(part->x() + part->width() / 2, 320);
        EXPECT_DOUBLE_EQ(part->y() + part->height() / 2, 180);
    }
    shoot(u"LoadingGlassLandscape"_qs);

    glass->setVisible(false);
    // The same tap now counts, which proves that the earlier 0 was due to the glass and not to a
    // tap that missed.
    tap(find("beneath"));
    EXPECT_EQ(root->property("tapsBeneath").toInt(), 1);
}

TEST_F(Overlays, SynchronisationNoticeSaysSoInTheMiddle)
{
    ASSERT_TRUE(load(R"(
        Item { SynchronizingNotificator { objectName: "notice" } })"));
    QQuickItem* notice = find("notice");
    EXPECT_EQ(find("_syncLabel")->property("text").toString(), u"Synchronising offline lists..."_qs);
    EXPECT_DOUBLE_EQ(notice->x() + notice->width() / 2, 180);
    EXPECT_GE(notice->height(), find("_syncLabel")->height());
}

} // namespace
} // namespace kelvane
