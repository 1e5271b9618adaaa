/*
 * Shows 30 lists on the lists screen, scrolls to the end and stars a row there, then takes the
 * star off again. After each tap the test compares the scroll position with the one before, and
 * looks up the row's isFavorite value in the screen's model. This catches a redraw that updates
 * the star but throws the list back to its top.
 */
#include "UiFixture.h"
#include "base/async/EventDispatcher.h"
#include "data/DataManager.h"
#include "presenters/lists/ListsViewPresenter2.h"
#include "support/Printers.h"
#include "ui/screens/KelvaneListsView.h"

#include <QQmlProperty>

namespace kelvane {
namespace {

/// The webs-and-lists screen on its real layout, with rows enough to scroll.
class ListsScreen : public UiFixture
{
protected:
    ListsScreen()
    {
        screen.setPresenter(&presenter);
        QList<ListsViewCellData> lists;
        for (int i = 0; i < 30; ++i) {
            auto attributes = std::make_shared<Attributes>();
            attributes->insert(u"Title"_qs, u"List %1"_qs.arg(i));
            attributes->insert(u"Name"_qs, u"{list-%1}"_qs.arg(i));
            lists.append({.label = u"List %1"_qs.arg(i),
                          .description = u"3"_qs,
                          .element = std::make_shared<KelvaneList>(attributes, web)});
        }
        screen.setData({}, lists);
        screen.setFavoritesSkinOn();
    }
    // The page refers to the screen member, so it has to go before the fixture's members are
    // destroyed.
    void TearDown() override { unloadContent(); }

    DataManager dataManager;
    EventDispatcher bus;
    KelvaneWebPtr web = std::make_shared<KelvaneWeb>();
    KelvaneListsView screen;
    // Declared last because it is built from references to the members above; it is also destroyed
    // before them.
    ListsViewPresenter2 presenter{bus, screen, dataManager, web, false, true};
};

TEST_F(ListsScreen, AStarRedrawsItsRowAndTheListKeepsItsPlace)
{
    loadLayout(screen.layoutUrl(), {{u"view"_qs, QVariant::fromValue(&screen)}}, {360, 640}, {360, 600});
    QQuickItem* rows = find("webChildren");
    ASSERT_TRUE(rows);
    shoot(u"lists-edit"_qs);
    ASSERT_TRUE(find("favoriteToggle_List 0"));
    QMetaObject::invokeMethod(rows, "positionViewAtEnd");
    shoot(u"lists-scrolled"_qs);
    ASSERT_TRUE(find("favoriteToggle_List 25"));
    const qreal place = rows->property("contentY").toReal();
    // A position near 0 would let the comparisons below pass even if the list had jumped to its
    // top.
    ASSERT_GT(place, 500) << "scrolled down to the later lists";

    tap(find("favoriteToggle_List 25"));
    EXPECT_EQ(rows->property("contentY").toReal(), place) << "starring a row leaves the list where it was";
    // One row stands ahead of the lists in the model, so "List 25" is at index 26.
    EXPECT_TRUE(screen.rows()->rows().at(26).toMap().value(u"isFavorite"_qs).toBool());
    EXPECT_TRUE(find("favoriteToggle_List 25")->property("checked").toBool());

    tap(find("favoriteToggle_List 25"));
    EXPECT_EQ(rows->property("contentY").toReal(), place);
    EXPECT_FALSE(screen.rows()->rows().at(26).toMap().value(u"isFavorite"_qs).toBool());
}

} // namespace
} // namespace kelvane
