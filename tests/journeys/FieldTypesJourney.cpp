#include "JourneySteps.h"
#include "demo/DemoSite.h"
#include "support/ProgramDriver.h"
#include "support/TestEnvironment.h"
#include "support/Waiting.h"

#include <QQuickItem>
#include <QTest>

#include <gmock/gmock.h>

namespace kelvane {
namespace {

using journeys::Device;

/// An item of the list with every field type, created and edited through each field's own editor and pop-over, on a
/// device west of UTC.
class FieldTypesJourney : public testing::TestWithParam<Device>
{
protected:
    QString shotName(const char* step) const
    {
        return QString::fromLatin1(GetParam().name) + u"-field-types-"_qs + QLatin1String(step);
    }

    /// Taps the face of the field's editor and waits for its pop-over's content.
    QQuickItem* openPopOver(ProgramDriver& driver, const QString& field, const char* face, const char* content)
    {
        // The face is looked up beneath the revealed field, because other fields on the form can
        // have a face of the same name.
        QQuickItem* button = journeys::below(journeys::revealField(driver, field), QLatin1String(face));
        if (!button) {
            // ADD_FAILURE stands here because ASSERT_* cannot be used in a function that returns a
            // value. The test goes on after it, so callers have to check for null.
            ADD_FAILURE() << field.toStdString() << " has no " << face;
            return nullptr;
        }
        journeys::tapOn(driver, button);
        return driver.waitFor(QLatin1String(content));
    }

    /// A tap beside the pop-over, which closes it.
    void tapBeside(ProgramDriver& driver, QQuickItem* content)
    {
        // Scene coordinates are what the click on the window needs; the item's own x and y are
        // relative to its parent.
        const QRectF box = content->mapRectToScene(QRectF(0, 0, content->width(), content->height()));
        const qreal height = driver.window().height();
        // The click goes into the larger gap above or below the pop-over, 4 pixels from the
        // window's edge. In a window 640 high, a box from 300 to 600 leaves 300 above and 40
        // below, so y is 4; a box from 100 to 400 leaves 100 and 240, so y is 636.
        const int y = box.top() > height - box.bottom() ? 4 : int(height) - 4;
        QTest::mouseClick(&driver.window(), Qt::LeftButton, {}, QPoint(4, y));
        ASSERT_TRUE(driver.waitGone(content->objectName()));
    }

    /// Types the day, month, year and, for a moment, hour and minute into the date pop-over of the field, tapping
    /// the first box only: a full box moves on to the next.
    void pickDate(ProgramDriver& driver, const QString& field, const QString& typed, const char* shot)
    {
        QQuickItem* popOver = openPopOver(driver, field, "dateFace", "datePopOver");
        ASSERT_TRUE(popOver);
        // The digits run on without separators: "150320151430" fills 15, 03, 2015, 14 and 30. Day
        // and month need their leading zero, since a box with one digit is not full and the typing
        // would not move on.
        journeys::typeText(driver, journeys::below(popOver, u"dayBox"_qs), typed, true);
        driver.shoot(shotName(shot));
        tapBeside(driver, popOver);
    }

    /// Opens the pop-over list of the field, takes its picture once it has rows and taps the rows that show the
    /// labels.
    QQuickItem* pick(ProgramDriver& driver, const QString& field, const QStringList& labels, const char* shot)
    {
        // With no labels this only opens the list and takes the picture, which is how the people
        // fields get a list to search in. After a pick that closes the pop-over, use the result
        // only as a sign of success; where several values can be picked the list stays open and
        // the caller closes it.
        QQuickItem* list = openPopOver(driver, field, "popOverImg", "popOverList");
        // The list can be there before its rows are, so the first row is awaited as well;
        // otherwise the picture could show an empty list.
        if (!list || !driver.waitFor(u"popOverRow_0"_qs))
            return nullptr;
        driver.shoot(shotName(shot));
        for (const QString& label : labels) {
            if (!driver.tapText(label))
                return nullptr;
        }
        return list;
    }

    /// Types into the search box of the open pop-over list, waits for its rows and taps the one with the label.
    bool searchAndTap(ProgramDriver& driver, QQuickItem* list, const QString& text, const QString& label)
    {
        journeys::typeText(driver, journeys::below(list, u"popOverSearch"_qs), text, true);
        // The list searches once the typing pauses.
        driver.clock().advance(std::chrono::milliseconds(600));
        // The label has to be among the rows before it is tapped, as the results come some time
        // after the search starts. If it never shows up, nothing is tapped and the result is
        // false.
        return waitUntil([&] { return driver.texts(u"popOverRows"_qs).contains(label); }) && driver.tapText(label);
    }

    // Gives a copy of all the values of the first item with this title, or an empty map if there
    // is none.
    QMap<QString, QString> onServer(ProgramDriver& driver, const QString& title)
    {
        return driver.server().withModel([&](standin::SiteModel& model) {
            standin::ListModel* list = model.web(standin::demo::teamSitePath)->list(u"All Field Types"_qs);
            for (const auto& [id, item] : list->items) {
                if (item.values.value(u"Title"_qs) == title)
                    return item.values;
            }
            return QMap<QString, QString>();
        });
    }

    // The login has to be one that the demo site knows, as the result of the lookup is used
    // without a check.
    int userId(ProgramDriver& driver, const QString& login)
    {
        return driver.server().withModel([&](standin::SiteModel& model) { return model.userByLogin(login)->id; });
    }

    // Pacific time: seven hours behind UTC in summer, eight in winter.
    const ScopedTimeZone zone{"America/Los_Angeles"};
};

TEST_P(FieldTypesJourney, CreatesAndEditsAnItemWithEveryFieldType)
{
    // Proves that the time zone has taken effect; in UTC the date checks below would pass without
    // testing any conversion. Summer time began on 8 March 2015, so the offset here is -25200
    // seconds.
    ASSERT_EQ(QDateTime(QDate(2015, 3, 15), QTime(12, 0)).offsetFromUtc(), -7 * 3600);
    // Created in the test's body, the driver starts after the fixture has set the time zone and is
    // gone before the zone is restored.
    ProgramDriver driver(GetParam().display);
    journeys::openTeamSite(driver);
    // An ASSERT in a helper leaves only that helper, so the test itself has to stop after each one
    // that may have failed.
    ASSERT_FALSE(HasFatalFailure());
    journeys::openList(driver, u"All Field Types"_qs);
    ASSERT_FALSE(HasFatalFailure());
    journeys::openNewItemForm(driver);
    ASSERT_FALSE(HasFatalFailure());
    driver.shoot(shotName("01-new"));

    const QString title = u"West of Greenwich"_qs;
    journeys::typeInto(driver, u"Title"_qs, "fieldInput", title, true);
    // Ampersand, quotes and angle brackets have to survive every escaping on the way to the
    // server; the note below adds a line break and a character outside the basic plane.
    journeys::typeInto(driver, u"Text"_qs, "fieldInput", u"Fish & \"chips\" <hot>"_qs, true);
    journeys::typeInto(driver, u"Plain Note"_qs, "fieldTextArea", u"First\nSecond \U0001F41F"_qs, true);
    ASSERT_FALSE(HasFatalFailure());

    // Picking from a single-value list closes the pop-over by itself. Waiting for that keeps the
    // next field from finding this list, which has the same name.
    ASSERT_TRUE(pick(driver, u"Choice"_qs, {u"Red"_qs}, "02-choice"));
    ASSERT_TRUE(driver.waitGone(u"popOverList"_qs));

    QQuickItem* multi = pick(driver, u"MultiChoice"_qs, {u"B"_qs, u"C"_qs}, "03-multi-choice");
    ASSERT_TRUE(multi);
    journeys::typeText(driver, journeys::below(multi, u"fillInInput"_qs), u"Mine & yours"_qs, true);
    // Typing the fill-in text is followed by a tap on its tick, which counts it among the chosen
    // values.
    journeys::tapOn(driver, journeys::below(multi, u"fillInTick"_qs));
    driver.shoot(shotName("04-fill-in"));
    tapBeside(driver, multi);
    ASSERT_FALSE(HasFatalFailure());

    journeys::typeInto(driver, u"Number"_qs, "fieldInput", u"12.5"_qs, true);
    journeys::typeInto(driver, u"Percent"_qs, "fieldInput", u"25"_qs, true);
    journeys::typeInto(driver, u"Currency"_qs, "fieldInput", u"1234.56"_qs, true);
    journeys::typeInto(driver, u"Integer"_qs, "fieldInput", u"-7"_qs, true);
    ASSERT_FALSE(HasFatalFailure());

    pickDate(driver, u"Day"_qs, u"15032015"_qs, "05-date");
    ASSERT_FALSE(HasFatalFailure());
    pickDate(driver, u"Moment"_qs, u"150320151430"_qs, "06-date-time");
    ASSERT_FALSE(HasFatalFailure());

    journeys::tapOn(driver, journeys::below(journeys::revealField(driver, u"YesNo"_qs), u"fieldCheckBox"_qs));

    ASSERT_TRUE(pick(driver, u"Contact"_qs, {u"Müller"_qs}, "07-lookup"));
    ASSERT_TRUE(driver.waitGone(u"popOverList"_qs));
    QQuickItem* lookups = pick(driver, u"Contacts"_qs, {u"Berg"_qs, u"Петров"_qs}, "08-lookup-multi");
    ASSERT_TRUE(lookups);
    tapBeside(driver, lookups);
    ASSERT_FALSE(HasFatalFailure());
    QQuickItem* person = pick(driver, u"Person"_qs, {}, "09-person");
    ASSERT_TRUE(person);
    // The lower-case search with an umlaut has to find the capitalised name.
    ASSERT_TRUE(searchAndTap(driver, person, u"dör"_qs, u"Dörte Müller"_qs));
    ASSERT_TRUE(driver.waitGone(u"popOverList"_qs));
    QQuickItem* people = pick(driver, u"People"_qs, {}, "10-people");
    ASSERT_TRUE(people);
    ASSERT_TRUE(searchAndTap(driver, people, u"members"_qs, u"Team Site Members"_qs));
    ASSERT_TRUE(searchAndTap(driver, people, u"李"_qs, u"李伟"_qs));
    driver.shoot(shotName("11-people-searched"));
    tapBeside(driver, people);
    ASSERT_FALSE(HasFatalFailure());

    journeys::typeInto(driver, u"Link"_qs, "urlInput", u"www.example.org/a?b=1&c=2"_qs, true);
    journeys::typeInto(driver, u"Link"_qs, "urlTitleInput", u"Example & \"co\""_qs, true);
    ASSERT_FALSE(HasFatalFailure());
    driver.shoot(shotName("12-form"));
    ASSERT_TRUE(driver.tap(u"save"_qs));
    ASSERT_TRUE(driver.waitGone(u"fieldsListEdit"_qs));
    ASSERT_TRUE(driver.settle());
    // Not const, because the second half of the test turns this map into the expectation for the
    // edited item.
    QMap<QString, QString> values = onServer(driver, title);
    EXPECT_EQ(values.value(u"Text"_qs), u"Fish & \"chips\" <hot>"_qs);
    // The form finds this field by its title with a space, the server's model by a key with an
    // underscore.
    EXPECT_EQ(values.value(u"Plain_Note"_qs), u"First\nSecond \U0001F41F"_qs);
    EXPECT_EQ(values.value(u"Choice"_qs), u"Red"_qs);
    // Several choices are stored with ";#" between them and at both ends, unlike the lookups
    // below, which have none at the ends.
    EXPECT_EQ(values.value(u"MultiChoice"_qs), u";#B;#C;#Mine & yours;#"_qs);
    EXPECT_EQ(values.value(u"Number"_qs), u"12.5"_qs);
    // A percentage is typed as people read it and stored as a fraction: 25 becomes 0.25.
    EXPECT_EQ(values.value(u"Percent"_qs), u"0.25"_qs);
    EXPECT_EQ(values.value(u"Currency"_qs), u"1234.56"_qs);
    EXPECT_EQ(values.value(u"Integer"_qs), u"-7"_qs);
    // The day as the UTC midnight that starts it; the moment moved from Pacific daylight time to UTC.
    EXPECT_EQ(values.value(u"Day"_qs), u"2015-03-15T00:00:00Z"_qs);
    // 14:30 plus seven hours is 21:30. The seconds are left open, as the pop-over takes only hour
    // and minute.
    EXPECT_THAT(values.value(u"Moment"_qs).toStdString(), testing::MatchesRegex("2015-03-15T21:30:[0-5][0-9]Z"));
    EXPECT_EQ(values.value(u"YesNo"_qs), u"1"_qs);
    EXPECT_EQ(values.value(u"Contact"_qs), u"2;#Müller"_qs);
    // Each lookup is an id and its text, all joined by ";#": id 1 is Berg, id 3 is Петров.
    EXPECT_EQ(values.value(u"Contacts"_qs), u"1;#Berg;#3;#Петров"_qs);
    const int doerte = userId(driver, u"doerte"_qs);
    EXPECT_EQ(values.value(u"Person"_qs), QString::number(doerte) + u";#Dörte Müller"_qs);
    const int members =
        driver.server().withModel([](standin::SiteModel& model) { return model.group(u"Team Site Members"_qs)->id; });
    // The group and the person stand in the order in which they were picked.
    EXPECT_EQ(values.value(u"People"_qs),
              QString::number(members) + u";#Team Site Members;#"_qs + QString::number(userId(driver, u"liwei"_qs))
                  + u";#李伟"_qs);
    EXPECT_EQ(values.value(u"Link"_qs), u"http://www.example.org/a?b=1&c=2, Example & \"co\""_qs);

    // The item's details, then its edit form: some values changed, the rest left alone.
    driver.shoot(shotName("13-saved"));
    QString row;
    ASSERT_TRUE(waitUntil([&] { return !(row = journeys::tableRowShowing(driver, title)).isEmpty(); }));
    ASSERT_TRUE(driver.tap(row));
    ASSERT_TRUE(driver.waitFor(u"showItemView"_qs));
    driver.shoot(shotName("13-details"));
    ASSERT_TRUE(driver.tap(u"edit"_qs));
    ASSERT_TRUE(driver.tapText(u"Edit"_qs));
    ASSERT_TRUE(driver.waitFor(u"fieldsListEdit"_qs));
    // The stored midnight UTC is 17:00 on 14 March in Pacific time, so a day treated as a moment
    // would show up here as the 14th.
    EXPECT_EQ(journeys::below(journeys::revealField(driver, u"Day"_qs), u"dateFace"_qs)->property("text"),
              u"15 March 2015"_qs);
    journeys::typeInto(driver, u"Number"_qs, "fieldInput", u"99.25"_qs, true);
    ASSERT_FALSE(HasFatalFailure());
    // Pacific clocks go back on 1 November 2015, which makes that day 25 hours long; it still has
    // to be stored under its own date.
    pickDate(driver, u"Day"_qs, u"01112015"_qs, "14-date-again");
    ASSERT_FALSE(HasFatalFailure());
    journeys::tapOn(driver, journeys::below(journeys::revealField(driver, u"YesNo"_qs), u"fieldCheckBox"_qs));
    ASSERT_TRUE(pick(driver, u"Choice"_qs, {u"Blue"_qs}, "15-choice-again"));
    ASSERT_TRUE(driver.waitGone(u"popOverList"_qs));
    // B is already chosen, so this tap takes it away; C and the filled-in text have to stay.
    QQuickItem* again = pick(driver, u"MultiChoice"_qs, {u"B"_qs}, "16-multi-choice-again");
    ASSERT_TRUE(again);
    EXPECT_EQ(journeys::below(again, u"fillInInput"_qs)->property("text"), u"Mine & yours"_qs);
    tapBeside(driver, again);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(driver.tap(u"save"_qs));
    ASSERT_TRUE(driver.waitGone(u"showItemView"_qs));
    ASSERT_TRUE(driver.settle());

    const QMap<QString, QString> edited = onServer(driver, title);
    // Only the changed fields get new expectations; the others keep the values of the first save.
    values[u"Number"_qs] = u"99.25"_qs;
    values[u"Day"_qs] = u"2015-11-01T00:00:00Z"_qs;
    values[u"YesNo"_qs] = u"0"_qs;
    values[u"Choice"_qs] = u"Blue"_qs;
    values[u"MultiChoice"_qs] = u";#C;#Mine & yours;#"_qs;
    // Going through all the fields of the first save also catches untouched ones that the edit
    // alters, down to the seconds of Moment.
    for (const QString& field : values.keys()) {
        EXPECT_EQ(edited.value(field), values.value(field)) << field.toStdString();
    }
    EXPECT_THAT(driver.warnings(), testing::IsEmpty());
}

// People as servers since 2013 give them, with login, e-mail and title after the name: shown and picked by their names,
// and written back as the server takes them.
TEST_P(FieldTypesJourney, ShowsPeopleByTheirNamesWhenTheServerExpandsThem)
{
    ProgramDriver driver(GetParam().display);
    // Set before the site is opened, so that the list's first answer already carries the longer
    // form.
    driver.server().withModel([](standin::SiteModel& model) { model.expandedPeople = true; });
    journeys::openTeamSite(driver);
    ASSERT_FALSE(HasFatalFailure());
    journeys::openList(driver, u"All Field Types"_qs);
    ASSERT_FALSE(HasFatalFailure());
    // In the longer form ",#" parts the name from the details after it. Finding it on screen means
    // that a raw value was shown.
    const auto expanded = [](const QString& text) { return text.contains(u",#"_qs); };

    QString row;
    ASSERT_TRUE(waitUntil([&] { return !(row = journeys::tableRowShowing(driver, u"Every value set"_qs)).isEmpty(); }));
    EXPECT_THAT(driver.texts(row), testing::Not(testing::Contains(testing::Truly(expanded))));
    ASSERT_TRUE(driver.tap(row));
    ASSERT_TRUE(driver.waitFor(u"showItemView"_qs));
    // The list makes its rows as they come near: it is moved along to read them all.
    QQuickItem* details = driver.find(u"fieldsListReadOnly"_qs);
    ASSERT_TRUE(details);
    QStringList shown;
    // Moves on by three rows at a time, with the row at the index centred (1 is ListView.Center),
    // so that neighbouring stops overlap. Texts read twice do no harm, as the checks only ask
    // whether a text occurs.
    for (int index = 0; index < details->property("count").toInt(); index += 3) {
        QMetaObject::invokeMethod(details, "positionViewAtIndex", Q_ARG(int, index), Q_ARG(int, 1));
        (void)driver.settle();
        shown += driver.texts(u"fieldsListReadOnly"_qs);
    }
    EXPECT_THAT(shown, testing::Contains(u"Олег Петров"_qs));
    EXPECT_THAT(shown, testing::Contains(u"Anna Berg, 李伟"_qs));
    EXPECT_THAT(shown, testing::Not(testing::Contains(testing::Truly(expanded))));
    driver.shoot(shotName("20-expanded-people"));

    ASSERT_TRUE(driver.tap(u"edit"_qs));
    ASSERT_TRUE(driver.tapText(u"Edit"_qs));
    ASSERT_TRUE(driver.waitFor(u"fieldsListEdit"_qs));
    for (const QString& field : {u"Person"_qs, u"People"_qs}) {
        ASSERT_TRUE(journeys::revealField(driver, field));
        const QStringList picked = driver.texts(u"fieldEditor_"_qs + field);
        EXPECT_THAT(picked, testing::Not(testing::Contains(testing::Truly(expanded)))) << field.toStdString();
        EXPECT_THAT(picked.join(u' ').toStdString(), testing::HasSubstr(field == u"Person" ? "Олег Петров" : "李伟"))
            << field.toStdString();
    }
    // Only the title changes, so the people go back to the server just as the form loaded them.
    // The new title also finds the saved item below.
    journeys::typeInto(driver, u"Title"_qs, "fieldInput", u"Every value kept"_qs, true);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(driver.tap(u"save"_qs));
    ASSERT_TRUE(driver.waitGone(u"showItemView"_qs));
    ASSERT_TRUE(driver.settle());

    const QMap<QString, QString> saved = onServer(driver, u"Every value kept"_qs);
    // An empty map means that no item has the new title; stopping here tells a failed save from
    // wrongly written people.
    ASSERT_FALSE(saved.isEmpty());
    // Written back as id and name alone, without the details that came with them.
    EXPECT_EQ(saved.value(u"Person"_qs), QString::number(userId(driver, u"oleg"_qs)) + u";#Олег Петров"_qs);
    EXPECT_EQ(saved.value(u"People"_qs),
              QString::number(userId(driver, u"anna"_qs)) + u";#Anna Berg;#"_qs
                  + QString::number(userId(driver, u"liwei"_qs)) + u";#李伟"_qs);
    EXPECT_THAT(driver.warnings(), testing::IsEmpty());
}

// Runs both tests once for each device, with a new fixture each time. The last argument supplies
// the end of each test's name, where GoogleTest takes only letters, digits and underscores and no
// duplicates.
INSTANTIATE_TEST_SUITE_P(Devices, FieldTypesJourney, journeys::phoneAndTablet(), journeys::deviceName);

} // namespace
} // namespace kelvane
