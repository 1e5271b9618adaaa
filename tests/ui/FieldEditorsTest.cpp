/*
 * Runs the value editors for text, numbers, links, yes/no, notes, dates, choices and lookups,
 * mostly on their real layouts and in part by direct calls. The fixture's callback records a
 * reported value and sets it on the editor again, so editors must cope with their own report
 * coming back in the middle of typing. Tests set a value, show the editor, act on items found by
 * name and then compare the reports with what the page shows. Values set directly by a test are
 * not reports, so the list holds just what the user's actions caused. Date tests over zone days
 * set the scope's clock, because a moment made from boxes can take its seconds from there.
 */
#include "UiFixture.h"
#include "base/time/Clock.h"
#include "domain/records/KelvaneValues.h"
#include "domain/util/Utilities.h"
#include "support/Printers.h"
#include "support/ZoneDays.h"
#include "ui/editors/ChoicesFieldEditor.h"
#include "ui/editors/DateFieldEditor.h"
#include "ui/editors/LookupFieldEditor.h"
#include "ui/editors/TextFieldEditors.h"
#include "ui/editors/UrlFieldEditor.h"

#include <QQmlComponent>
#include <QTest>

namespace kelvane {
namespace {

/// A value editor on the real layout, with a row that stores each report and hands it back, as the field rows do.
class FieldEditors : public UiFixture
{
protected:
    // The page points at an editor in the list below, which is destroyed before the base class's
    // view, so the page is unloaded first.
    void TearDown() override { unloadContent(); }
    // Makes an editor that lives until the test ends. Each one sits behind its own pointer, so the
    // returned reference stays good when later calls make the list grow.
    template<typename Editor>
    Editor& make()
    {
        editors.push_back(std::make_unique<Editor>());
        return static_cast<Editor&>(*editors.back());
    }
    std::vector<std::unique_ptr<FieldValueEditor>> editors;

    // Sets the callback before loading the page, so no report is missed. The value is recorded
    // first and handed back second; the list therefore holds what the editor sent, not what it
    // made of it afterwards.
    QQuickItem* show(FieldValueEditor& editor, QSize window = {360, 640})
    {
        editor.setCallBack([this, &editor](const QVariant& value) {
            reports.append(value);
            editor.setValue(value);
        });
        QQuickItem* item = loadLayout(editor.layoutUrl(), {{u"view"_qs, QVariant::fromValue(&editor)}}, window);
        return item;
    }
    // Searches the whole window and not just the editor's layout. The result is null when nothing
    // has that name, which is how tests see that a pop-over is closed.
    QQuickItem* inPage(const char* name) const { return findBelow(view.contentItem(), QLatin1String(name)); }
    void type(const QString& text) { typeInto(text); }
    /// Somewhere on the page that takes the focus away from the inputs.
    void tapAway() { tap(inPage("focusSink")); }
    // The item must be on the page, as the pointer is used without a check.
    QString text(const char* name) const { return inPage(name)->property("text").toString(); }

    QVariantList reports;
};

TEST_F(FieldEditors, TextReportsEveryChangeAndAVisitNothing)
{
    auto& editor = make<DefaultFieldValueEditor>();
    editor.setFieldName(u"Title"_qs);
    // Markup signs and quotes have to show as plain characters and come back unchanged.
    editor.setValue(u"Plan <b> & \"quotes\""_qs);
    show(editor);
    EXPECT_EQ(inPage("fieldInput")->property("placeholderText").toString(), u"Title"_qs);
    EXPECT_EQ(text("fieldInput"), u"Plan <b> & \"quotes\""_qs);

    tap(inPage("fieldInput"));
    tapAway();
    EXPECT_TRUE(reports.isEmpty()) << "entering and leaving changes nothing";

    tap(inPage("fieldInput"));
    // A tap can put the cursor in the middle of the text; End makes the two signs land behind it.
    QTest::keyClick(&view, Qt::Key_End);
    // Two keys make two reports, each with the whole text so far and not just the added sign.
    type(u"!?"_qs);
    // Still in the input: a save now takes what it shows.
    EXPECT_EQ(reports, (QVariantList{u"Plan <b> & \"quotes\"!"_qs, u"Plan <b> & \"quotes\"!?"_qs}));
    EXPECT_EQ(text("fieldInput"), u"Plan <b> & \"quotes\"!?"_qs);

    // An unset value empties the input even while it has the focus.
    editor.setValue(QVariant());
    EXPECT_EQ(text("fieldInput"), QString());
}

TEST_F(FieldEditors, NumbersShowFormattedAndEditPlain)
{
    auto& percent = make<NumberFieldEditor>();
    percent.decimals = 2;
    percent.percentage = true;
    // A percentage is set and reported as the number shown, 25.0 for 25 %, not as 0.25.
    percent.setValue(25.0);
    show(percent);
    EXPECT_EQ(text("fieldInput"), u"25.00%"_qs);

    tap(inPage("fieldInput"));
    // With the focus, the input drops the percent sign and the padding zeros; they return when the
    // focus leaves.
    EXPECT_EQ(text("fieldInput"), u"25"_qs);
    tapAway();
    EXPECT_TRUE(reports.isEmpty()) << "a visit leaves the stored fraction as it was";
    EXPECT_EQ(text("fieldInput"), u"25.00%"_qs);

    tap(inPage("fieldInput"));
    QTest::keyClick(&view, Qt::Key_A, Qt::ControlModifier);
    // The x is dropped on its way in, so the keys 3, x and 0 leave 30.
    type(u"3x0"_qs);
    EXPECT_EQ(text("fieldInput"), u"30"_qs) << "only digits, points and minus signs go in";
    EXPECT_EQ(reports.last(), QVariant(30.0));
    tapAway();
    EXPECT_EQ(text("fieldInput"), u"30.00%"_qs);

    // The text forms need no page. Grouping, symbol and padded decimals belong to the display text
    // alone: 1234.5 shows as $1,234.50 and is edited as 1234.5.
    NumberFieldEditor money;
    money.decimals = 2;
    money.currencySymbol = u"$"_qs;
    money.setValue(1234.5);
    EXPECT_EQ(money.displayText(), u"$1,234.50"_qs);
    EXPECT_EQ(money.editText(), u"1234.5"_qs);
    // With no number of decimals set, a third is shown to eight places.
    NumberFieldEditor third;
    third.setValue(1.0 / 3);
    EXPECT_EQ(third.displayText(), u"0.33333333"_qs);
}

TEST(NumberFieldEditor, ReadsOnlyPlainDecimalNumbers)
{
    const struct
    {
        const char16_t* text;
        std::optional<double> number;
    } cases[] = {{u" 42 ", 42},        {u"-.5", -0.5},         {u"7.", 7},
                 {u"-", std::nullopt}, {u".", std::nullopt},   {u"1.2.3", std::nullopt},
                 {u"", std::nullopt},  {u"1e3", std::nullopt}, {u"--1", std::nullopt}};
    for (const auto& [text, number] : cases)
        EXPECT_EQ(NumberFieldEditor::parse(QString::fromUtf16(text)), number) << QString::fromUtf16(text).toStdString();
}

TEST_F(FieldEditors, LinksGetAWebSchemeOnlyWhenTyped)
{
    auto& editor = make<UrlFieldEditor>();
    // Address and description come as one text, parted by a comma and a blank.
    editor.setValue(u"mailto:team@example.org, Write to us"_qs);
    show(editor);
    EXPECT_EQ(text("urlInput"), u"mailto:team@example.org"_qs);
    EXPECT_EQ(text("urlTitleInput"), u"Write to us"_qs);

    tap(inPage("urlInput"));
    tap(inPage("urlTitleInput"));
    type(u"!"_qs);
    tapAway();
    // One key makes one report. Passing through the address box adds none, and the mailto address
    // is not completed on the way.
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(reports.last().value<KelvaneURL>(), (KelvaneURL{u"mailto:team@example.org"_qs, u"Write to us!"_qs}));

    tap(inPage("urlInput"));
    QTest::keyClick(&view, Qt::Key_A, Qt::ControlModifier);
    type(u"www.team.example"_qs);
    // The report already carries the completed address while the input still shows the bare
    // typing. Completing it in the input as well would change the text under the user's cursor, so
    // that waits until the focus leaves.
    EXPECT_EQ(reports.last().value<KelvaneURL>().url, u"http://www.team.example"_qs);
    EXPECT_EQ(text("urlInput"), u"www.team.example"_qs) << "the typing is left alone";
    tapAway();
    EXPECT_EQ(text("urlInput"), u"http://www.team.example"_qs);

    EXPECT_EQ(UrlFieldEditor::completedAddress(u"HtTpS://secure"_qs), u"HtTpS://secure"_qs);
    EXPECT_EQ(UrlFieldEditor::completedAddress(u"ftp://files/x"_qs), u"ftp://files/x"_qs) << "one scheme only";
    EXPECT_EQ(UrlFieldEditor::completedAddress(u"mailto:team@example.org"_qs), u"mailto:team@example.org"_qs);
    EXPECT_EQ(UrlFieldEditor::completedAddress(u"intranet:8080/x"_qs), u"http://intranet:8080/x"_qs);
    // The leading blank is cut off, the one inside the address stays.
    EXPECT_EQ(UrlFieldEditor::completedAddress(u" a b"_qs), u"http://a b"_qs);
    EXPECT_EQ(UrlFieldEditor::completedAddress(QString()), QString());

    // The first comma has no blank after it, so the split falls at the second one.
    editor.setValue(u"http://host/first,second, Comma link"_qs);
    EXPECT_EQ(editor.getUrl(), u"http://host/first,second"_qs) << "a comma inside the address stays in it";
    EXPECT_EQ(editor.getTitle(), u"Comma link"_qs);
}

TEST_F(FieldEditors, YesNoAndNotes)
{
    auto& yesNo = make<BooleanFieldEditor>();
    yesNo.setValue(u"1"_qs);
    show(yesNo);
    EXPECT_TRUE(inPage("fieldCheckBox")->property("checked").toBool());
    tap(inPage("fieldCheckBox"));
    // The value came in as the text 1, but ticks are reported as booleans. The second tap gives
    // true only because the editor also accepts the false that the callback handed back.
    EXPECT_EQ(reports, QVariantList{false});
    tap(inPage("fieldCheckBox"));
    EXPECT_EQ(reports, (QVariantList{false, true}));
    for (const QVariant& unticked : {QVariant(u"0"_qs), QVariant(u""_qs), QVariant()}) {
        yesNo.setValue(unticked);
        EXPECT_FALSE(yesNo.checked());
    }

    // Both editors report into the same list, so the ticks are removed before the note is tried.
    reports.clear();
    auto& note = make<MultilineFieldEditor>();
    note.setNumLines(6);
    note.setValue(u"First line\nSecond"_qs);
    QQuickItem* area = show(note);
    // Six lines make a height of 240, which comes to 40 a line.
    EXPECT_EQ(area->height(), 240);
    tap(inPage("fieldTextArea"));
    // Control and End go to the end of the whole text; End alone would stop at the end of the
    // tapped line.
    QTest::keyClick(&view, Qt::Key_End, Qt::ControlModifier);
    // The emoji takes two UTF-16 units and has to arrive as one character, not as halves.
    type(u" 🙂"_qs);
    ASSERT_FALSE(reports.isEmpty());
    EXPECT_EQ(reports.last(), QVariant(u"First line\nSecond 🙂"_qs));
    // Unlike the one-line text editor, a note keeps its text when an unset value arrives.
    note.setValue(QVariant());
    EXPECT_EQ(note.text(), u"First line\nSecond 🙂"_qs);
    // Three lines are the least: a request for one gives three.
    note.setNumLines(1);
    EXPECT_EQ(note.numLines(), 3);
}

TEST_F(FieldEditors, DatesArePickedInThePopOver)
{
    auto& editor = make<DateFieldEditor>();
    editor.setDateOnly(false);
    editor.setFieldName(u"Due"_qs);
    // The 17 seconds show neither on the face nor in the boxes, so a needless report on closing
    // would lose them unnoticed by the user.
    const QDateTime stored(QDate(2010, 12, 5), QTime(23, 45, 17));
    editor.setValue(stored);
    show(editor);
    EXPECT_EQ(text("dateFace"), u"05 December 2010  23:45"_qs);

    tap(inPage("dateFace"));
    ASSERT_TRUE(inPage("datePopOver"));
    // The date pop-over brings its bar: its title between Clear on the left and Today on the right.
    EXPECT_EQ(text("popOverTitle"), u"Due"_qs);
    EXPECT_EQ(inPage("datePopOverClear")->parentItem(), inPage("popOverNavigation"));
    EXPECT_EQ(inPage("datePopOverToday")->parentItem(), inPage("popOverAction"));
    // The boxes hold plain numbers without leading zeros, while the face pads the day to two
    // digits.
    EXPECT_EQ(text("dayBox") + u' ' + text("monthBox") + u' ' + text("yearBox") + u' ' + text("hourBox") + u' '
                  + text("minuteBox"),
              u"5 12 2010 23 45"_qs);
    shoot(u"date-popover-phone"_qs);
    tapAway();
    EXPECT_FALSE(inPage("datePopOver"));
    EXPECT_TRUE(reports.isEmpty()) << "closing untouched keeps the stored seconds";

    tap(inPage("dateFace"));
    tap(inPage("dayBox"));
    QTest::keyClick(&view, Qt::Key_A, Qt::ControlModifier);
    // The 3 and the 2 fill the day box and the x is dropped. The full box passes the focus to the
    // month, where the 7 replaces the 12 that stood there.
    type(u"3x27"_qs);
    EXPECT_EQ(text("dayBox"), u"32"_qs) << "digits only, two of them";
    EXPECT_TRUE(inPage("monthBox")->hasActiveFocus());
    EXPECT_EQ(text("monthBox"), u"7"_qs) << "typing on replaces the next box";
    tapAway();
    // Two boxes changed but only one report came, because the boxes are read together when the
    // pop-over closes.
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(reports.last().toDateTime().date(), QDate(2010, 8, 1)) << "the 32nd of July carries into August";
    EXPECT_EQ(editor.displayText().left(14), u"01 August 2010"_qs);

    tap(inPage("dateFace"));
    // Clear closes the pop-over by itself and reports an unset value, which differs from the
    // invalid date that refused boxes give.
    tap(inPage("datePopOverClear"));
    EXPECT_FALSE(inPage("datePopOver"));
    EXPECT_EQ(reports.last(), QVariant());
    EXPECT_EQ(text("dateFace"), QString());

    // The editor has no value now, so Today cannot lean on an earlier date.
    tap(inPage("dateFace"));
    tap(inPage("datePopOverToday"));
    const QDateTime now = Clock::current().now();
    EXPECT_EQ(reports.last().toDateTime().date(), now.date());
    EXPECT_EQ(reports.last().toDateTime().time().minute(), now.time().minute());
}

TEST(DateFieldEditor, CountsTheBoxesAsTheCalendarDoes)
{
    const TestScope scope;
    DateFieldEditor dateOnly;
    // The hour and minute boxes stay empty, as an editor for days alone does not need them.
    const auto date = [&](const char* d, const char* m, const char* y) {
        return dateOnly.dateFromBoxes(QString::fromLatin1(d), QString::fromLatin1(m), QString::fromLatin1(y), {}, {})
            .toDateTime()
            .date();
    };
    // Boxes out of range are carried over and not refused. The 31st of April becomes the 1st of
    // May, day 0 the last day of the month before, month 13 the next January and month 0 the
    // December before.
    EXPECT_EQ(date("31", "12", "2010"), QDate(2010, 12, 31));
    EXPECT_EQ(date("31", "4", "2011"), QDate(2011, 5, 1));
    EXPECT_EQ(date("0", "3", "2011"), QDate(2011, 2, 28));
    EXPECT_EQ(date("1", "13", "2011"), QDate(2012, 1, 1));
    EXPECT_EQ(date("1", "0", "2011"), QDate(2010, 12, 1));
    EXPECT_FALSE(dateOnly.dateFromBoxes(u""_qs, u"1"_qs, u"2011"_qs, {}, {}).isValid());

    DateFieldEditor withTime;
    withTime.setDateOnly(false);
    // With a time, a missing minute is enough to give no moment; it is not taken as 0.
    EXPECT_FALSE(withTime.dateFromBoxes(u"1"_qs, u"1"_qs, u"2011"_qs, u"10"_qs, u""_qs).isValid());
    // Hour 24 carries into 2 January and minute 60 into the next hour, which gives 01:00.
    const QDateTime late = withTime.dateFromBoxes(u"1"_qs, u"1"_qs, u"2011"_qs, u"24"_qs, u"60"_qs).toDateTime();
    EXPECT_EQ(late.date(), QDate(2011, 1, 2));
    EXPECT_EQ(late.time().hour(), 1);
    EXPECT_EQ(late.time().minute(), 0);
}

/// The date editor over the days of the process's zone: what it shows of a stored day or moment, and the moment that
/// typed boxes make.
class ZoneDateEditor : public FieldEditors
{
protected:
    // The box texts in the order day, month, year, hour, minute. A default QTime is invalid and
    // leaves the last two empty, so the list has five entries either way.
    static QStringList numbers(const QDate& day, const QTime& time = {})
    {
        return {QString::number(day.day()), QString::number(day.month()), QString::number(day.year()),
                time.isValid() ? QString::number(time.hour()) : QString(),
                time.isValid() ? QString::number(time.minute()) : QString()};
    }
    // Needs all five entries in the order that numbers() gives them, since at() does not allow an
    // index past the end.
    static QVariant fromBoxes(const DateFieldEditor& editor, const QStringList& boxes)
    {
        return editor.dateFromBoxes(boxes.at(0), boxes.at(1), boxes.at(2), boxes.at(3), boxes.at(4));
    }
    // Puts the editor's named boxes into the order of numbers(), so both lists can be compared
    // directly.
    static QStringList boxesOf(const DateFieldEditor& editor)
    {
        const QVariantMap boxes = editor.boxes();
        return {boxes.value(u"day"_qs).toString(), boxes.value(u"month"_qs).toString(),
                boxes.value(u"year"_qs).toString(), boxes.value(u"hour"_qs).toString(),
                boxes.value(u"minute"_qs).toString()};
    }
};

TEST_F(ZoneDateEditor, ShowsTheDayStoredAndMakesTheMomentOfTheReadingTyped)
{
    // The pop-over closes at 17.25 seconds past a minute: a reading that exists keeps those seconds.
    scope.clock().setNow(QDateTime(QDate(2000, 1, 1), QTime(12, 0, 17, 250), Qt::UTC));
    DateFieldEditor dateOnly;
    DateFieldEditor withTime;
    withTime.setDateOnly(false);
    for (const ZoneDay& zoneDay : zoneDays()) {
        SCOPED_TRACE(testing::PrintToString(zoneDay));
        const QString longDay = QLocale().toString(zoneDay.day, u"dd MMMM yyyy"_qs);
        // A day alone as the field type reads it: the first moment of the local day.
        dateOnly.setValue(zoneDay.start.toLocalTime());
        EXPECT_EQ(dateOnly.displayText(), longDay);
        // Only day, month and year are compared; what the two time boxes hold for a day alone is
        // left open.
        EXPECT_EQ(boxesOf(dateOnly).mid(0, 3), numbers(zoneDay.day).mid(0, 3));
        EXPECT_EQ(fromBoxes(dateOnly, numbers(zoneDay.day)).toDateTime().toLocalTime().date(), zoneDay.day);

        for (const ClockReading& reading : zoneDay.readings) {
            SCOPED_TRACE(reading.time.toString().toStdString());
            // Read from the boxes before this reading's moment is set on the editor, so the result
            // cannot simply be the stored value.
            const QDateTime typed = fromBoxes(withTime, numbers(zoneDay.day, reading.time)).toDateTime();
            // A reading that the clock jumps over gives exactly the listed moment. One that exists
            // gets the clock's 17 seconds and 250 milliseconds on top, 17250 in all.
            EXPECT_EQ(typed.toUTC(), reading.jumpsTo ? reading.moment : reading.moment.addMSecs(17250));
            withTime.setValue(reading.moment.toLocalTime());
            // The face shows shown() and not the typed time, as the two differ for a reading that
            // the clock skips.
            EXPECT_EQ(withTime.displayText(), longDay + u"  "_qs + reading.shown().toString(u"HH:mm"_qs));
            EXPECT_EQ(boxesOf(withTime), numbers(zoneDay.day, reading.shown()));
        }
    }
    // Today gives back the present moment, whatever the clock shows.
    for (const ZoneDay& zoneDay : zoneDays()) {
        for (const ClockReading& reading : zoneDay.readings) {
            // One second short of an hour after the reading. The boxes carry no seconds, and in an
            // hour that the clock repeats they fit two moments, yet the result must be the present
            // one to the second.
            scope.clock().setNow(reading.moment.addSecs(3599));
            const QVariantMap today = withTime.todayBoxes();
            EXPECT_EQ(withTime
                          .dateFromBoxes(today.value(u"day"_qs).toString(), today.value(u"month"_qs).toString(),
                                         today.value(u"year"_qs).toString(), today.value(u"hour"_qs).toString(),
                                         today.value(u"minute"_qs).toString())
                          .toDateTime()
                          .toUTC(),
                      reading.moment.addSecs(3599))
                << testing::PrintToString(zoneDay) << " " << reading.time.toString().toStdString();
        }
    }
}

TEST_F(ZoneDateEditor, RefusesTheYearZeroAndTakesOtherYearsAsWritten)
{
    DateFieldEditor withTime;
    withTime.setDateOnly(false);
    // The first set names year 0 outright. The others reach a refused year by carrying: month 0 of
    // year 1 falls in the year before it, and 24:00 on the last day of 9999 falls in the year
    // 10000.
    for (const QStringList& boxes : {QStringList{u"15"_qs, u"3"_qs, u"0"_qs, u"14"_qs, u"0"_qs},
                                     QStringList{u"1"_qs, u"0"_qs, u"1"_qs, u"14"_qs, u"0"_qs},
                                     QStringList{u"31"_qs, u"12"_qs, u"9999"_qs, u"24"_qs, u"0"_qs}}) {
        const QVariant refused = fromBoxes(withTime, boxes);
        // A refusal is an invalid QDateTime inside the variant. An unset variant would mean that
        // the user cleared the date.
        EXPECT_EQ(refused.typeId(), QMetaType::QDateTime) << boxes.join(u'/').toStdString();
        EXPECT_FALSE(refused.toDateTime().isValid()) << boxes.join(u'/').toStdString();
    }
    // Year 10 stays year 10 and is not moved into a recent century.
    const QDateTime tenth = fromBoxes(withTime, {u"15"_qs, u"3"_qs, u"10"_qs, u"14"_qs, u"0"_qs}).toDateTime();
    EXPECT_EQ(tenth.toLocalTime().date(), QDate(10, 3, 15));
    EXPECT_EQ(tenth.toLocalTime().time().hour(), 14);
    // The first and last hours of the calendar fall outside it in UTC east and west of UTC, where the server's form
    // cannot hold them.
    for (const auto& [boxes, day, time] :
         {std::tuple{QStringList{u"31"_qs, u"12"_qs, u"9999"_qs, u"23"_qs, u"0"_qs}, QDate(9999, 12, 31), QTime(23, 0)},
          std::tuple{QStringList{u"1"_qs, u"1"_qs, u"1"_qs, u"0"_qs, u"30"_qs}, QDate(1, 1, 1), QTime(0, 30)}}) {
        // The expected result depends on the zone the test runs in. One hour ahead of UTC, 00:30
        // on the first day of year 1 falls before that year and is refused; five hours behind,
        // 23:00 on the last day of 9999 falls in the year 10000.
        const int utcYear = QDateTime(day, time, Qt::LocalTime).toUTC().date().year();
        const QDateTime edge = fromBoxes(withTime, boxes).toDateTime();
        EXPECT_EQ(edge.isValid(), utcYear >= 1 && utcYear <= 9999) << boxes.join(u'/').toStdString();
        if (edge.isValid()) {
            // A year of five digits or with a minus sign would make the text longer than 20
            // characters.
            EXPECT_EQ(Utilities::dateToUTCString(edge).size(), 20) << Utilities::dateToUTCString(edge).toStdString();
        }
    }
}

TEST_F(ZoneDateEditor, TypedIntoThePopOverGivesTheMomentOfTheReading)
{
    // The day on which summer time starts where the zone has one, with its reading that summer time skips.
    ZoneDay zoneDay = zoneDays().value(0);
    for (const ZoneDay& candidate : zoneDays())
        if (QLatin1String(candidate.what) == u"summer time starts")
            zoneDay = candidate;
    ASSERT_TRUE(zoneDay.day.isValid());
    const ClockReading reading = zoneDay.readings.first();
    auto& editor = make<DateFieldEditor>();
    editor.setDateOnly(false);
    editor.setFieldName(u"Due"_qs);
    show(editor);
    tap(inPage("dateFace"));
    tap(inPage("dayBox"));
    // Twelve digits in one go: a full box passes the focus on, so the leading zeros are needed.
    // With a single digit for the day, the next one would still land in the day box.
    type(zoneDay.day.toString(u"ddMMyyyy"_qs) + reading.time.toString(u"HHmm"_qs));
    tapAway();
    ASSERT_EQ(reports.size(), 1);
    // Compared to the minute only, since a reading that exists also takes its seconds from the
    // clock.
    EXPECT_EQ(reports.last().toDateTime().toUTC().toString(u"yyyy-MM-dd HH:mm"_qs),
              reading.moment.toString(u"yyyy-MM-dd HH:mm"_qs));
    EXPECT_EQ(text("dateFace"),
              QLocale().toString(zoneDay.day, u"dd MMMM yyyy"_qs) + u"  "_qs + reading.shown().toString(u"HH:mm"_qs));
}

TEST_F(FieldEditors, ChoicesReportTheirPicks)
{
    auto& single = make<ChoicesFieldEditor>();
    single.setOptions({u"Red"_qs, u"Green"_qs, u"Blue"_qs});
    single.setValue(u"Green"_qs);
    show(single);
    EXPECT_EQ(text("popOverImg"), u"Green"_qs);
    tap(inPage("popOverImg"));
    shoot(u"choice-popover-phone"_qs);
    // Rows count from 0, so this is Green, the current pick; tapping it again takes the choice
    // away.
    tap(inPage("popOverRow_1"));
    EXPECT_EQ(reports, QVariantList{QString()}) << "an optional choice can be cleared";
    EXPECT_FALSE(inPage("popOverList"));

    // The same tap on a required choice reports Green once more instead of clearing it. The last
    // report before it was the cleared one, so this is a new report.
    single.setRequired(true);
    single.setValue(u"Green"_qs);
    tap(inPage("popOverImg"));
    tap(inPage("popOverRow_1"));
    EXPECT_EQ(reports.last(), QVariant(u"Green"_qs));
    tap(inPage("popOverImg"));
    tap(inPage("popOverRow_2"));
    EXPECT_EQ(reports.last(), QVariant(u"Blue"_qs));
    EXPECT_EQ(text("popOverImg"), u"Blue"_qs);

    // A text of one's own: the tick reports it and closes the list.
    single.setFillIn(true);
    tap(inPage("popOverImg"));
    EXPECT_FALSE(inPage("fillInTick")->isEnabled()) << "nothing typed, nothing to tick";
    tap(inPage("fillInInput"));
    type(u"Teal & <grey>"_qs);
    tap(inPage("fillInTick"));
    EXPECT_EQ(reports.last(), QVariant(u"Teal & <grey>"_qs));
    EXPECT_FALSE(inPage("popOverList"));
    EXPECT_EQ(text("popOverImg"), u"Teal & <grey>"_qs);
}

TEST_F(FieldEditors, SeveralChoicesKeepTheirOrderAndTakeAFillIn)
{
    auto& multi = make<ChoicesFieldEditor>();
    multi.setMultiChoice(true);
    multi.setFillIn(true);
    multi.setOptions({u"a"_qs, u"b"_qs, u"c"_qs});
    // The last entry is not among the options, so the editor treats it as the fill-in.
    multi.setValue(QStringList{u"a"_qs, u"c"_qs, u"mine"_qs});
    show(multi);
    EXPECT_EQ(text("popOverImg"), u"a, c, mine"_qs);
    tap(inPage("popOverImg"));
    EXPECT_EQ(text("fillInInput"), u"mine"_qs) << "a stored fill-in value shows in its box";
    EXPECT_TRUE(inPage("fillInTick")->property("checked").toBool());
    tap(inPage("popOverRow_1"));
    // A new pick goes to the end, behind the fill-in, and not to its place among the options.
    EXPECT_EQ(reports.last(), QVariant(QStringList{u"a"_qs, u"c"_qs, u"mine"_qs, u"b"_qs}));
    EXPECT_TRUE(inPage("popOverList")) << "several choices keep the list open";

    tap(inPage("fillInInput"));
    QTest::keyClick(&view, Qt::Key_A, Qt::ControlModifier);
    type(u"ours"_qs);
    // The new text takes the third place, where the old one stood, so b stays last.
    EXPECT_EQ(reports.last(), QVariant(QStringList{u"a"_qs, u"c"_qs, u"ours"_qs, u"b"_qs}))
        << "the fill-in replaces its own value";
    // With several choices the tick switches the fill-in on and off; here it takes the text out of
    // the value.
    tap(inPage("fillInTick"));
    EXPECT_EQ(reports.last(), QVariant(QStringList{u"a"_qs, u"c"_qs, u"b"_qs}));
    tapAway();
    EXPECT_EQ(text("popOverImg"), u"a, c, b"_qs);
}

TEST_F(FieldEditors, LookupsShowDeliveredPagesAndReportPickedRows)
{
    auto& editor = make<LookupFieldEditor>();
    editor.setLookUpMulti(true);
    // Each pair here has the id first and the text second. The rows given to setData() below have
    // them the other way round.
    editor.setValue(QVariant::fromValue(KelvaneLookUpValues{{u"1"_qs, u"Berg"_qs}, {u"3"_qs, u"Петров"_qs}}));
    show(editor);
    EXPECT_EQ(text("popOverImg"), u"Berg, Петров"_qs);

    tap(inPage("popOverImg"));
    // The flag says that more rows can follow, which adds a row behind the two delivered ones, at
    // index 2 and with an empty text property.
    editor.setData({{u"Berg"_qs, u"1"_qs}, {u"Müller"_qs, u"2"_qs}}, true);
    ASSERT_TRUE(inPage("popOverRow_2"));
    EXPECT_EQ(inPage("popOverRow_2")->property("text").toString(), QString());
    EXPECT_EQ(findBelow(inPage("popOverRow_0"), QLatin1String("tick"))->property("text").toString(), u"\u2713"_qs);
    // The next page takes the place of "More Items".
    editor.setData({{u"Петров"_qs, u"3"_qs}}, false);
    // The page is added to the rows already there, and without the flag no further row follows:
    // the list ends at index 2.
    EXPECT_FALSE(inPage("popOverRow_3"));
    // The tick goes by the stored value, so a picked row gets it even when its page arrives late.
    EXPECT_EQ(findBelow(inPage("popOverRow_2"), QLatin1String("tick"))->property("text").toString(), u"\u2713"_qs);
    shoot(u"lookup-popover-phone"_qs);

    tap(inPage("popOverRow_1"));
    ASSERT_EQ(reports.size(), 1);
    // The value was set as lookup values but is reported as rows. The editor has to accept both,
    // since the callback sets the report on it again.
    const auto picked = reports.last().value<QList<SelectItem>>();
    QStringList ids;
    for (const SelectItem& row : picked)
        ids << row.value.toString();
    // Earlier picks keep their order, and the new id 2 is added behind them.
    EXPECT_EQ(ids, (QStringList{u"1"_qs, u"3"_qs, u"2"_qs}));
    tapAway();
    EXPECT_EQ(text("popOverImg"), u"Berg, Петров, Müller"_qs);
}

TEST_F(FieldEditors, EveryEditorFitsAPhoneAndATablet)
{
    auto& text = make<DefaultFieldValueEditor>();
    text.setFieldName(u"Title"_qs);
    text.setValue(u"Quarterly report – “final” <draft> & more text than the input can show at once"_qs);
    auto& number = make<NumberFieldEditor>();
    number.decimals = 2;
    number.currencySymbol = u"€"_qs;
    number.setValue(1234567.891);
    auto& note = make<MultilineFieldEditor>();
    note.setNumLines(3);
    note.setValue(u"<div>Rich <b>text</b> kept as typed</div>\nSecond line"_qs);
    auto& link = make<UrlFieldEditor>();
    link.setValue(QVariant::fromValue(KelvaneURL{u"http://www.team.example/a/very/long/path"_qs, u"The team"_qs}));
    auto& yesNo = make<BooleanFieldEditor>();
    yesNo.setValue(u"1"_qs);
    auto& date = make<DateFieldEditor>();
    date.setDateOnly(false);
    date.setValue(QDateTime(QDate(2014, 9, 7), QTime(21, 20)));
    auto& choice = make<ChoicesFieldEditor>();
    choice.setMultiChoice(true);
    choice.setOptions({u"A"_qs, u"B"_qs, u"C"_qs});
    choice.setValue(QStringList{u"A"_qs, u"C"_qs});
    auto& people = make<PeopleAndGroupsFieldEditor>();
    people.setLookUpMulti(true);
    people.setValue(QVariant::fromValue(KelvaneLookUpValues{{u"1"_qs, u"Anna Berg"_qs}, {u"6"_qs, u"Олег Петров"_qs}}));

    for (const QSize size : {QSize(360, 640), QSize(768, 1024), QSize(1024, 768)}) {
        QQuickItem* page = load("Flickable { contentHeight: column.height; Column { id: column; objectName: "
                                "'gallery'; width: parent.width; spacing: 6 } }",
                                size);
        ASSERT_TRUE(page);
        QQuickItem* column = find("gallery");
        // As a row of the edit form places them: right of a label that takes 31 % of the width.
        const qreal width = size.width() * (size.width() > 600 ? 0.7 : 1.0) * 0.69;
        for (FieldValueEditor* editor :
             {static_cast<FieldValueEditor*>(&text), static_cast<FieldValueEditor*>(&number),
              static_cast<FieldValueEditor*>(&note), static_cast<FieldValueEditor*>(&link),
              static_cast<FieldValueEditor*>(&yesNo), static_cast<FieldValueEditor*>(&date),
              static_cast<FieldValueEditor*>(&choice), static_cast<FieldValueEditor*>(&people)}) {
            QQmlComponent component(view.engine(), editor->layoutUrl());
            auto* item = qobject_cast<QQuickItem*>(
                component.createWithInitialProperties({{u"view"_qs, QVariant::fromValue(editor)}}));
            ASSERT_TRUE(item) << component.errorString().toStdString();
            // The first parent makes the column delete the item together with the page, the second
            // one places it on screen. An item created from a component has neither by itself.
            item->setParent(column);
            item->setParentItem(column);
            item->setWidth(width);
            // Taken after the width is set, because an implicit height can depend on it, as with
            // wrapped text.
            item->setHeight(item->implicitHeight());
            EXPECT_GE(item->height(), 44) << editor->metaObject()->className();
        }
        drainEvents();
        EXPECT_EQ(findBelow(column, QLatin1String("popOverImg"))->property("text").toString(), u"A, C"_qs);
        shoot(u"editors-%1x%2"_qs.arg(size.width()).arg(size.height()));
    }
}

TEST_F(FieldEditors, PopOversTakeTheirBalloonOnATablet)
{
    // Switches the setting through a small page, because it is reached by name from QML. It
    // outlives that page and holds for those loaded later.
    const auto tablet = [this](bool on) {
        QQuickItem* setter = load(on ? "Item { Component.onCompleted: Display.tablet = true }"
                                     : "Item { Component.onCompleted: Display.tablet = false }");
        ASSERT_TRUE(setter);
    };
    tablet(true);
    for (const QSize size : {QSize(1024, 768), QSize(768, 1024)}) {
        const QString name = u"-%1x%2"_qs.arg(size.width()).arg(size.height());
        auto& date = make<DateFieldEditor>();
        date.setDateOnly(true);
        date.setFieldName(u"Start Date"_qs);
        date.setValue(QDateTime(QDate(2010, 12, 5), QTime(9, 0)));
        show(date, size);
        tap(inPage("dateFace"));
        EXPECT_EQ(inPage("datePopOver")->width(), 350);
        // The box still exists for a day alone but is hidden, so the test asks for its visibility
        // and not for its absence.
        EXPECT_FALSE(inPage("hourBox")->isVisible());
        shoot(u"date-popover-tablet"_qs + name);
        tapAway();

        auto& choice = make<ChoicesFieldEditor>();
        choice.setFillIn(true);
        choice.setOptions({u"Red"_qs, u"Green"_qs, u"Blue"_qs});
        choice.setValue(u"Teal"_qs);
        show(choice, size);
        tap(inPage("popOverImg"));
        EXPECT_EQ(inPage("popOverList")->width(), 200);
        EXPECT_EQ(inPage("popOverList")->height(), 165 + 65);
        shoot(u"choice-popover-tablet"_qs + name);
        tapAway();
    }
    // Puts the setting back, so that later pages in the same process do not open in tablet form.
    tablet(false);
}

} // namespace
} // namespace kelvane
