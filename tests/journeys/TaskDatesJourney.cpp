#include "JourneySteps.h"
#include "demo/DemoSite.h"
#include "support/ProgramDriver.h"
#include "support/Waiting.h"
#include "support/ZoneDays.h"

#include <QQuickItem>
#include <QTest>

#include <gmock/gmock.h>

namespace kelvane {
namespace {

using journeys::Device;
using testing::Contains;
using testing::HasSubstr;

/// A task created on the evening of the day summer time ends and moved across the day it starts, west of UTC, in a
/// process of that zone: the server holds the days picked, and the list, the grid, the details and the edit form
/// show those days.
class ZoneTaskDatesJourney : public testing::TestWithParam<Device>
{
protected:
    QString shotName(const char* step) const
    {
        return QString::fromLatin1(GetParam().name) + u"-task-dates-"_qs + QLatin1String(step);
    }

    /// Types the day, month and year into the date pop-over of the field and taps beside it.
    void pickDay(ProgramDriver& driver, const QString& field, const QDate& day)
    {
        QQuickItem* face = journeys::below(journeys::revealField(driver, field), u"dateFace"_qs);
        ASSERT_TRUE(face);
        journeys::tapOn(driver, face);
        QQuickItem* popOver = driver.waitFor(u"datePopOver"_qs);
        ASSERT_TRUE(popOver);
        journeys::typeText(driver, journeys::below(popOver, u"dayBox"_qs), day.toString(u"ddMMyyyy"_qs), true);
        const QRectF box = popOver->mapRectToScene(QRectF(0, 0, popOver->width(), popOver->height()));
        const qreal height = driver.window().height();
        QTest::mouseClick(&driver.window(), Qt::LeftButton, {},
                          QPoint(4, box.top() > height - box.bottom() ? 4 : int(height) - 4));
        ASSERT_TRUE(driver.waitGone(u"datePopOver"_qs));
    }

    QString face(ProgramDriver& driver, const QString& field)
    {
        QQuickItem* face = journeys::below(journeys::revealField(driver, field), u"dateFace"_qs);
        return face ? face->property("text").toString() : QString();
    }

    /// The texts of the details' row of the field, once the list has come to its end, where the dates stand.
    QStringList detailsRow(ProgramDriver& driver, const QString& field)
    {
        QQuickItem* rows = driver.waitFor(u"fieldsListReadOnly"_qs);
        if (!rows)
            return {};
        QMetaObject::invokeMethod(rows, "positionViewAtEnd");
        (void)driver.settle();
        return driver.texts(u"fieldRow_"_qs + field);
    }

    QMap<QString, QString> onServer(ProgramDriver& driver, const QString& title)
    {
        return driver.server().withModel([&](standin::SiteModel& model) {
            standin::ListModel* list = model.web(standin::demo::teamSitePath)->list(u"Tasks"_qs);
            for (const auto& [id, item] : list->items) {
                if (item.values.value(u"Title"_qs) == title)
                    return item.values;
            }
            return QMap<QString, QString>();
        });
    }

    /// The first row of the table whose texts begin with the title (a task's title carries its status), or nothing.
    static QString rowOf(ProgramDriver& driver, const QString& title)
    {
        for (int i = 0; i < 20; ++i) {
            const QString row = u"tableRow_"_qs + QString::number(i);
            for (const QString& text : driver.texts(row))
                if (text.startsWith(title))
                    return row;
        }
        return {};
    }

    /// The list's row of the task in the table, then in the grid, each with every text it shows.
    void checkList(ProgramDriver& driver, const QString& title, const QStringList& shown, const char* shot)
    {
        QString row;
        ASSERT_TRUE(waitUntil([&] { return !(row = rowOf(driver, title)).isEmpty(); }));
        const QString texts = driver.texts(row).join(u'|');
        for (const QString& text : shown)
            EXPECT_THAT(texts.toStdString(), HasSubstr(text.toStdString())) << "table";
        driver.shoot(shotName(shot) + u"-table"_qs);

        // The grid of the view that shows the due date.
        ASSERT_TRUE(driver.tap(u"viewsButton"_qs));
        ASSERT_TRUE(driver.waitFor(u"viewsPicker"_qs));
        ASSERT_TRUE(driver.tapText(u"Active Tasks"_qs));
        ASSERT_TRUE(driver.waitFor(u"tableRow_0"_qs));
        ASSERT_TRUE(driver.tap(u"visualizationsButton"_qs));
        ASSERT_TRUE(driver.tap(u"popOverRow_0"_qs));
        ASSERT_TRUE(driver.waitFor(u"gridHeader"_qs));
        ASSERT_TRUE(waitUntil([&] { return driver.texts(u"gridRows"_qs).contains(title); }));
        EXPECT_THAT(driver.texts(u"gridRows"_qs), Contains(shown.last())) << "grid";
        driver.shoot(shotName(shot) + u"-grid"_qs);
        ASSERT_TRUE(driver.tap(u"visualizationsButton"_qs));
        ASSERT_TRUE(driver.tap(u"popOverRow_1"_qs));
        ASSERT_TRUE(driver.waitFor(u"tableVisualization"_qs));
    }
};

TEST_P(ZoneTaskDatesJourney, CreatesAndEditsATaskAcrossSummerTimeChanges)
{
    const QDate ends(2024, 11, 3);
    const QDate starts(2024, 3, 10);
    // Half past eight in the evening of the day summer time ends: already the next day in UTC.
    const QDateTime evening = QDateTime(ends, QTime(20, 30)).toUTC();
    ASSERT_EQ(evening.date(), ends.addDays(1)) << "the zone must lie west of UTC";
    ProgramDriver driver(GetParam().display);
    driver.clock().setNow(evening);
    journeys::openTeamSite(driver);
    ASSERT_FALSE(HasFatalFailure());
    journeys::openList(driver, u"Tasks"_qs);
    ASSERT_FALSE(HasFatalFailure());
    journeys::openNewItemForm(driver);
    ASSERT_FALSE(HasFatalFailure());

    const QString title = u"Across the change"_qs;
    journeys::typeInto(driver, u"Title"_qs, "fieldInput", title, true);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(face(driver, u"Start Date"_qs), u"03 November 2024"_qs) << "today, here";
    pickDay(driver, u"Due Date"_qs, starts);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(face(driver, u"Due Date"_qs), u"10 March 2024"_qs);
    driver.shoot(shotName("01-new"));
    ASSERT_TRUE(driver.tap(u"save"_qs));
    ASSERT_TRUE(driver.waitGone(u"fieldsListEdit"_qs));
    ASSERT_TRUE(driver.settle());

    QMap<QString, QString> values = onServer(driver, title);
    EXPECT_EQ(values.value(u"StartDate"_qs), u"2024-11-03T00:00:00Z"_qs);
    EXPECT_EQ(values.value(u"DueDate"_qs), u"2024-03-10T00:00:00Z"_qs);
    checkList(driver, title, {u"11/3/24 to 3/10/24"_qs, u"3/10/24"_qs}, "02-saved");
    ASSERT_FALSE(HasFatalFailure());

    // The details, then the edit form: the days swapped over.
    ASSERT_TRUE(driver.tap(rowOf(driver, title)));
    ASSERT_TRUE(driver.waitFor(u"showItemView"_qs));
    EXPECT_THAT(detailsRow(driver, u"Start Date"_qs), Contains(u"11/3/24"_qs));
    EXPECT_THAT(detailsRow(driver, u"Due Date"_qs), Contains(u"3/10/24"_qs));
    driver.shoot(shotName("03-details"));
    ASSERT_TRUE(driver.tap(u"edit"_qs));
    ASSERT_TRUE(driver.tapText(u"Edit"_qs));
    ASSERT_TRUE(driver.waitFor(u"fieldsListEdit"_qs));
    EXPECT_EQ(face(driver, u"Start Date"_qs), u"03 November 2024"_qs);
    EXPECT_EQ(face(driver, u"Due Date"_qs), u"10 March 2024"_qs);
    pickDay(driver, u"Start Date"_qs, starts);
    ASSERT_FALSE(HasFatalFailure());
    pickDay(driver, u"Due Date"_qs, ends);
    ASSERT_FALSE(HasFatalFailure());
    driver.shoot(shotName("04-edit"));
    ASSERT_TRUE(driver.tap(u"save"_qs));
    ASSERT_TRUE(driver.waitGone(u"showItemView"_qs));
    ASSERT_TRUE(driver.settle());

    values = onServer(driver, title);
    EXPECT_EQ(values.value(u"StartDate"_qs), u"2024-03-10T00:00:00Z"_qs);
    EXPECT_EQ(values.value(u"DueDate"_qs), u"2024-11-03T00:00:00Z"_qs);
    checkList(driver, title, {u"3/10/24 to 11/3/24"_qs, u"11/3/24"_qs}, "05-edited");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(driver.tap(rowOf(driver, title)));
    ASSERT_TRUE(driver.waitFor(u"showItemView"_qs));
    EXPECT_THAT(detailsRow(driver, u"Start Date"_qs), Contains(u"3/10/24"_qs));
    EXPECT_THAT(detailsRow(driver, u"Due Date"_qs), Contains(u"11/3/24"_qs));
    driver.shoot(shotName("06-details"));
    EXPECT_THAT(driver.warnings(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Devices, ZoneTaskDatesJourney, journeys::phoneAndTablet(), journeys::deviceName);

} // namespace
} // namespace kelvane
