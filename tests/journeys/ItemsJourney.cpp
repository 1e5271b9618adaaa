#include "JourneySteps.h"
#include "presenters/items/ItemsPresenter.h"
#include "shell/AppController.h"
#include "support/ProgramDriver.h"
#include "support/Waiting.h"
#include "ui/windows/MainViewCommons.h"

#include <QQuickItem>
#include <QTest>

#include <gmock/gmock.h>

using namespace std::chrono_literals;

namespace kelvane {
namespace {

struct Device
{
    const char* name;
    DeviceDisplay display;
};

class ItemsJourney : public testing::TestWithParam<Device>
{
protected:
    QString shotName(const char* step) const
    {
        return QString::fromLatin1(GetParam().name) + u'-' + QLatin1String(step);
    }
    bool tablet() const { return GetParam().display.width > 600 || GetParam().display.height > 700; }

    /// On a tablet in portrait the lists sit in the navigator pop-over, behind the navigator button.
    void showLists(ProgramDriver& driver)
    {
        // On the phone the lists lie under the items screens.
        for (int i = 0; i < 4 && !tablet() && !driver.find(u"webChildren"_qs); ++i)
            driver.back();
        if (tablet() && GetParam().display.width < GetParam().display.height && !driver.find(u"listRow_Tasks"_qs)) {
            ASSERT_TRUE(driver.tap(u"navigatorButton"_qs));
        }
    }

    /// Scrolls the lists screen until the list's row is in the middle.
    static void scrollToList(ProgramDriver& driver, const QString& title)
    {
        QQuickItem* lists = driver.waitFor(u"webChildren"_qs);
        ASSERT_TRUE(lists);
        const QVariantList rows = journeys::modelRows(lists);
        for (qsizetype i = 0; i < rows.size(); ++i) {
            if (rows.at(i).toMap().value(u"label"_qs) == title) {
                QMetaObject::invokeMethod(lists, "positionViewAtIndex", Q_ARG(int, int(i)), Q_ARG(int, 1));
                QMetaObject::invokeMethod(lists, "forceLayout");
                drainEvents();
                return;
            }
        }
        FAIL() << "no list " << title.toStdString();
    }

    void openList(ProgramDriver& driver, const QString& title)
    {
        showLists(driver);
        scrollToList(driver, title);
        ASSERT_TRUE(driver.tap(u"listRow_"_qs + title));
        ASSERT_TRUE(driver.waitFor(u"itemsView"_qs));
    }

    /// The team site opened at the list, with its first rows drawn. Check HasFatalFailure after.
    void startAtList(ProgramDriver& driver, const QString& title)
    {
        journeys::openTeamSite(driver);
        ASSERT_FALSE(HasFatalFailure());
        openList(driver, title);
        ASSERT_TRUE(driver.waitFor(u"tableRow_0"_qs));
    }

    /// Holds a press on the control for the option menu's delay, then lets go.
    void longPress(ProgramDriver& driver, const QString& objectName)
    {
        QQuickItem* item = driver.waitFor(objectName);
        ASSERT_TRUE(item);
        const QPoint centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
        QTest::mousePress(&driver.window(), Qt::LeftButton, {}, centre);
        driver.clock().advance(1500ms);
        drainEvents();
        QTest::mouseRelease(&driver.window(), Qt::LeftButton, {}, centre);
        drainEvents();
    }

    /// A picture once the bottom bar's title has slid into place.
    void shoot(ProgramDriver& driver, const char* step) const
    {
        EXPECT_TRUE(driver.settle());
        driver.shoot(shotName(step));
    }
};

// Every list of the team site opens in the table and in the grid and draws.
TEST_P(ItemsJourney, EveryListInTableAndGrid)
{
    ProgramDriver driver(GetParam().display);
    journeys::openTeamSite(driver);
    ASSERT_FALSE(HasFatalFailure());
    const QStringList lists = {u"Shared Documents"_qs,
                               u"Team Pictures"_qs,
                               u"Site Pages"_qs,
                               u"Tasks"_qs,
                               u"Contacts"_qs,
                               u"Calendar"_qs,
                               u"Links"_qs,
                               u"Announcements"_qs,
                               u"Team Discussion"_qs,
                               u"Categories"_qs,
                               u"Posts"_qs,
                               u"Comments"_qs,
                               u"All Field Types"_qs,
                               u"Customers (External)"_qs,
                               u"Press Releases"_qs,
                               u"Office Inventory"_qs};
    for (const QString& title : lists) {
        SCOPED_TRACE(title.toStdString());
        openList(driver, title);
        ASSERT_TRUE(driver.waitFor(u"tableVisualization"_qs));
        EXPECT_TRUE(driver.find(u"tableRow_0"_qs) || driver.find(u"noItems"_qs));
        if (title == u"Shared Documents") {
            // A document's row has its modification line at the top right on a tablet and none on a phone.
            QQuickItem* modified = driver.find(u"createdDisplay"_qs);
            EXPECT_EQ(modified != nullptr, tablet());
            int checked = 0;
            for (int i = 0; i < 6; ++i) {
                const QString row = u"tableRow_"_qs + QString::number(i);
                QQuickItem* shown = driver.find(row);
                const QString created =
                    shown ? shown->property("cell").toMap().value(u"created"_qs).toString() : QString();
                if (shown && shown->property("kind").toString() == u"common" && !created.isEmpty()) {
                    ++checked;
                    EXPECT_EQ(driver.texts(row).contains(created), tablet()) << created.toStdString();
                }
            }
            EXPECT_GT(checked, 0);
        }
        const QString name = QString(title).remove(u' ').remove(u'(').remove(u')');
        driver.shoot(shotName("table-") + name);
        ASSERT_TRUE(driver.tap(u"visualizationsButton"_qs));
        ASSERT_TRUE(driver.tap(u"popOverRow_0"_qs));
        ASSERT_TRUE(driver.waitFor(u"gridVisualization"_qs));
        EXPECT_TRUE(driver.find(u"gridCell_0_0"_qs) || driver.find(u"noItems"_qs));
        driver.shoot(shotName("grid-") + name);
        // Back to the table for the next list, which starts in the table again.
        ASSERT_TRUE(driver.tap(u"visualizationsButton"_qs));
        ASSERT_TRUE(driver.tap(u"popOverRow_1"_qs));
        ASSERT_TRUE(driver.waitFor(u"tableVisualization"_qs));
    }
    EXPECT_THAT(driver.warnings(), testing::IsEmpty());
}

// Views, a folder, paging, refresh, the long press and one item's rows.
TEST_P(ItemsJourney, ViewsFoldersPagingAndDetails)
{
    ProgramDriver driver(GetParam().display);
    journeys::openTeamSite(driver);
    ASSERT_FALSE(HasFatalFailure());

    // Paging: 137 items, 30 a page; a next page keeps the rows above it.
    openList(driver, u"Office Inventory"_qs);
    ASSERT_TRUE(driver.waitFor(u"tableRow_0"_qs));
    AppController& controller = *driver.mainView().controller();
    ASSERT_EQ(controller.itemsDepth(), 1);
    auto* rows = qobject_cast<QQuickItem*>(driver.find(u"tableRows"_qs));
    ASSERT_TRUE(rows);
    EXPECT_EQ(rows->property("count").toInt(), 51) << "a page of 50 and the paging row";
    QMetaObject::invokeMethod(rows, "positionViewAtEnd");
    ASSERT_TRUE(driver.waitFor(u"moreItemsRow"_qs));
    const double scrolled = rows->property("contentY").toDouble();
    EXPECT_GT(scrolled, 0);
    ASSERT_TRUE(driver.tap(u"moreItemsRow"_qs));
    EXPECT_TRUE(driver.settle());
    EXPECT_EQ(rows->property("count").toInt(), 101);
    EXPECT_DOUBLE_EQ(rows->property("contentY").toDouble(), scrolled) << "the rows shown stay where they were";
    shoot(driver, "01-paged");

    // Refresh reads the first page again.
    ASSERT_TRUE(driver.tap(u"refresh"_qs));
    EXPECT_TRUE(driver.waitFor(u"tableRow_0"_qs)) << driver.texts(u"alert"_qs).join(u" | "_qs).toStdString();
    rows = qobject_cast<QQuickItem*>(driver.find(u"tableRows"_qs));
    ASSERT_TRUE(rows);
    EXPECT_EQ(rows->property("count").toInt(), 51) << driver.texts(u"alert"_qs).join(u" | "_qs).toStdString();

    // Tasks: the add menu below the add control, another view, then the folder in the grid, which keeps the grid.
    openList(driver, u"Tasks"_qs);
    ASSERT_TRUE(driver.tap(u"add"_qs));
    ASSERT_TRUE(driver.waitFor(u"addMenu"_qs));
    EXPECT_THAT(driver.texts(u"addMenu"_qs), testing::Contains(u"New folder"_qs));
    // A balloon that points at the add control on a tablet, a panel across the screen on a phone.
    QQuickItem* arrow = driver.find(u"popOverArrow"_qs);
    EXPECT_EQ(arrow && arrow->isVisible(), tablet());
    shoot(driver, "02-add-menu");
    QTest::mouseClick(&driver.window(), Qt::LeftButton, {}, QPoint(5, driver.window().height() / 2));
    ASSERT_TRUE(driver.waitGone(u"addMenu"_qs));
    ASSERT_TRUE(driver.tap(u"viewsButton"_qs));
    ASSERT_TRUE(driver.waitFor(u"viewsPicker"_qs));
    ASSERT_TRUE(driver.waitForText(u"popOverRow_0"_qs, u"All Items"_qs));
    EXPECT_THAT(driver.texts(u"popOverRow_0"_qs), testing::ElementsAre(u"All Items"_qs, u"\u2713"_qs))
        << "the view in use is ticked";
    int byAssignee = -1;
    for (int row = 0; row < 5 && byAssignee < 0; ++row) {
        if (driver.texts(u"popOverRow_"_qs + QString::number(row)).contains(u"By Assignee"_qs))
            byAssignee = row;
    }
    ASSERT_GE(byAssignee, 0);
    shoot(driver, "02-views-picker");
    ASSERT_TRUE(driver.tap(u"popOverRow_"_qs + QString::number(byAssignee)));
    ASSERT_TRUE(driver.waitFor(u"tableRow_0"_qs));
    EXPECT_TRUE(driver.waitForText(u"viewsButton"_qs, u"By Assignee"_qs));
    ASSERT_TRUE(driver.tap(u"visualizationsButton"_qs));
    ASSERT_TRUE(driver.tap(u"popOverRow_0"_qs));
    ASSERT_TRUE(driver.waitFor(u"gridHeader"_qs));
    EXPECT_THAT(driver.texts(u"gridRows"_qs), testing::Contains(u"Status"_qs));
    shoot(driver, "03-grid-by-assignee");
    EXPECT_THAT(driver.texts(u"gridRow_0"_qs), testing::Contains(u"Sprint 12"_qs));
    ASSERT_TRUE(driver.tap(u"gridCell_0_0"_qs));
    ASSERT_TRUE(driver.waitFor(u"gridVisualization"_qs));
    EXPECT_EQ(controller.itemsDepth(), 2);
    EXPECT_THAT(driver.texts(u"gridRows"_qs), testing::Contains(u"Write the sprint notes"_qs));
    EXPECT_TRUE(driver.waitForText(u"viewsButton"_qs, u"By Assignee"_qs));
    shoot(driver, "04-folder");
    driver.back();
    ASSERT_TRUE(driver.waitFor(u"gridRow_0"_qs));
    EXPECT_EQ(controller.itemsDepth(), 1);

    // The long press on a row opens its menu; the release opens nothing.
    longPress(driver, u"gridCell_1_0"_qs);
    ASSERT_TRUE(driver.waitFor(u"popOverEditOptions"_qs));
    EXPECT_EQ(controller.contentsDepth(), 0) << "the release after the hold is no tap";
    shoot(driver, "05-long-press");
    ASSERT_TRUE(driver.tapText(u"Show details"_qs));
    ASSERT_TRUE(driver.waitFor(u"showItemView"_qs));
    EXPECT_EQ(controller.contentsDepth(), 1);

    // The item's rows: header, properties, a long text above its row.
    EXPECT_THAT(driver.texts(u"fieldsListReadOnly"_qs), testing::Contains(u"Priority"_qs));
    shoot(driver, "06-item");
    ASSERT_TRUE(driver.tap(u"fieldRow_Status"_qs));
    ASSERT_TRUE(driver.waitFor(u"largeText"_qs));
    shoot(driver, "07-long-text");
    QTest::mouseClick(&driver.window(), Qt::LeftButton, {}, QPoint(5, driver.window().height() - 5));
    ASSERT_TRUE(driver.waitGone(u"largeText"_qs));
    driver.back();
    ASSERT_TRUE(driver.waitGone(u"showItemView"_qs));
    EXPECT_EQ(controller.contentsDepth(), 0);
    EXPECT_EQ(controller.itemsDepth(), 1);

    EXPECT_THAT(driver.warnings(), testing::IsEmpty());
}

// After a turn of the tablet the grid's long-press menu opens inside the turned screen.
TEST_P(ItemsJourney, TheGridMenuFollowsATurn)
{
    if (!tablet())
        GTEST_SKIP() << "the grid centres its menu by the stage on a tablet";
    ProgramDriver driver(GetParam().display);
    startAtList(driver, u"Tasks"_qs);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(driver.tap(u"visualizationsButton"_qs));
    ASSERT_TRUE(driver.tap(u"popOverRow_0"_qs));
    ASSERT_TRUE(driver.waitFor(u"gridVisualization"_qs));
    ASSERT_TRUE(driver.waitFor(u"gridCell_0_0"_qs));
    driver.rotate();
    if (GetParam().display.width > GetParam().display.height && driver.find(u"navigatorPopOver"_qs))
        QTest::mouseClick(&driver.window(), Qt::LeftButton, {},
                          QPoint(driver.window().width() - 5, driver.window().height() - 5));
    longPress(driver, u"gridCell_0_0"_qs);
    QQuickItem* menu = driver.waitFor(u"popOverEditOptions"_qs);
    ASSERT_TRUE(menu);
    const QRectF shown = menu->mapRectToScene(QRectF(0, 0, menu->width(), menu->height()));
    EXPECT_GE(shown.left(), 0);
    EXPECT_LE(shown.right(), driver.window().width()) << "the menu stays on the turned screen";
    shoot(driver, "09-grid-menu-turned");
}

// A library document shows its properties under the properties header, in display and in edit mode.
TEST_P(ItemsJourney, ADocumentShowsItsProperties)
{
    ProgramDriver driver(GetParam().display);
    startAtList(driver, u"Shared Documents"_qs);
    ASSERT_FALSE(HasFatalFailure());
    const QString row = journeys::tableRowShowing(driver, u"Welcome.txt"_qs);
    ASSERT_FALSE(row.isEmpty());
    longPress(driver, row);
    ASSERT_TRUE(driver.tapText(u"Show details"_qs));
    ASSERT_TRUE(driver.waitFor(u"showItemView"_qs));
    const QStringList shown = driver.texts(u"fieldsListReadOnly"_qs);
    ASSERT_TRUE(shown.contains(u"Properties"_qs));
    const qsizetype properties = shown.indexOf(u"Properties"_qs);
    EXPECT_EQ(shown.mid(properties + 1, 1), QStringList{u"Title"_qs}) << "the section holds the document's title";

    ASSERT_TRUE(driver.tap(u"edit"_qs));
    ASSERT_TRUE(driver.tapText(u"Edit"_qs));
    ASSERT_TRUE(driver.waitFor(u"fieldsListEdit"_qs));
    const QStringList editing = driver.texts(u"fieldsListEdit"_qs);
    EXPECT_TRUE(editing.contains(u"Properties"_qs));
    EXPECT_TRUE(editing.contains(u"Title"_qs)) << editing.join(u" | "_qs).toStdString();
}

// A list kept offline, synchronised by its refresh, opens from the store once the server is gone.
TEST_P(ItemsJourney, AListKeptOfflineOpensWithTheServerStopped)
{
    ProgramDriver driver(GetParam().display);
    startAtList(driver, u"Tasks"_qs);
    ASSERT_FALSE(HasFatalFailure());
    journeys::keepShownListOffline(driver);
    ASSERT_FALSE(HasFatalFailure());
    const QStringList online = driver.texts(u"tableRows"_qs);

    driver.server().stop();
    openList(driver, u"Tasks"_qs);
    ASSERT_TRUE(driver.waitFor(u"tableRow_0"_qs));
    EXPECT_EQ(driver.texts(u"tableRows"_qs), online);
    shoot(driver, "08-offline");
    driver.clock().advance(3100ms);
    EXPECT_TRUE(driver.settle());
    EXPECT_TRUE(driver.find(u"tableRow_0"_qs)) << "the late refresh from the server that is gone keeps the rows";
}

// The icon of an item with several attachments lists them; a tapped row offers that attachment's file options there.
TEST_P(ItemsJourney, SeveralAttachmentsOpenFromTheItemIcon)
{
    ProgramDriver driver(GetParam().display);
    startAtList(driver, u"Tasks"_qs);
    ASSERT_FALSE(HasFatalFailure());
    // A task's title carries its status and progress.
    QString rowName;
    for (int i = 0; i < 10 && rowName.isEmpty(); ++i) {
        const QStringList shown = driver.texts(u"tableRow_"_qs + QString::number(i));
        if (!shown.isEmpty() && shown.first().startsWith(u"Prepare the launch"))
            rowName = u"tableRow_"_qs + QString::number(i);
    }
    ASSERT_FALSE(rowName.isEmpty());
    QQuickItem* icon = driver.find(rowName)->findChild<QQuickItem*>(u"cellIcon"_qs);
    ASSERT_TRUE(icon);
    const QPoint centre = icon->mapToScene(QPointF(icon->width() / 2, icon->height() / 2)).toPoint();
    QTest::mouseClick(&driver.window(), Qt::LeftButton, {}, centre);

    ASSERT_TRUE(driver.waitFor(u"attachmentsListDialog"_qs));
    EXPECT_EQ(driver.texts(u"attachmentRow_0"_qs), QStringList{u"checklist.txt"_qs});
    EXPECT_EQ(driver.texts(u"attachmentRow_1"_qs), QStringList{u"mock-up.png"_qs});
    EXPECT_TRUE(driver.find(u"attachmentsListDialog"_qs)->isVisible());
    shoot(driver, "09-attachments-list");

    ASSERT_TRUE(driver.tap(u"attachmentRow_1"_qs));
    ASSERT_TRUE(driver.waitFor(u"fileOptions"_qs));
    EXPECT_EQ(driver.texts(u"fileOptions"_qs).size(), 3) << "open, copy to the shared folder, copy to local files";
    EXPECT_TRUE(driver.find(u"attachmentsListDialog"_qs)) << "the list stays under the options";
    EXPECT_FALSE(driver.mainView().controller()->isBusy());
    shoot(driver, "10-attachment-options");
    EXPECT_EQ(journeys::withoutWebEngineNotes(driver.warnings()), QStringList());
}

INSTANTIATE_TEST_SUITE_P(Devices, ItemsJourney,
                         testing::Values(Device{"phone", {360, 640, 160}}, Device{"tabletLandscape", {1024, 768, 160}},
                                         Device{"tabletPortrait", {768, 1024, 160}}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace kelvane
