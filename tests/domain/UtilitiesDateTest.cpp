/*
 * Checks how Utilities reads, writes and names dates. The parameterised tests run once for each
 * Place, with the zone and locale that the fixture sets before the body starts. Expected moments
 * come mostly from local() and utc(), and many comparisons go through UTC. Tests of day names
 * first set the scope's clock, since those names depend on "now". The last test does without the
 * fixture and switches locales block by block under one zone.
 */
#include "domain/util/Utilities.h"
#include "support/Printers.h"
#include "support/TestEnvironment.h"
#include "support/TestScope.h"

#include <QTimeZone>

#include <gtest/gtest.h>

#include <optional>

namespace kelvane {
namespace {

// Takes the process's zone at the time of the call, so the zone must be set first: midnight of
// 2014-09-07 is 04:00 UTC in New York, but 15:00 UTC of the 6th in Tokyo.
QDateTime local(int year, int month, int day, int hour = 0, int minute = 0, int second = 0)
{
    return {QDate(year, month, day), QTime(hour, minute, second), Qt::LocalTime};
}

QDateTime utc(int year, int month, int day, int hour = 0, int minute = 0, int second = 0)
{
    return {QDate(year, month, day), QTime(hour, minute, second), Qt::UTC};
}

/// A place to run the date rules in: its zone, its locale, and what that locale writes.
struct Place
{
    const char* zone;
    const char* locale;
    // Expected from getCustomDateFormat for 21:20 on 7 September 2014. The month name follows the
    // locale, while the 24-hour clock with "PM" after it is the same in German.
    const char* customForm;
    // Expected for ten past midnight of the current day, with the time in the locale's own short
    // form.
    const char* todayWithTime;
};

// GoogleTest finds this by argument-dependent lookup and uses it to name the parameter in its
// messages.
void PrintTo(const Place& place, std::ostream* out)
{
    *out << place.zone << " " << place.locale;
}

class UtilitiesDates : public testing::TestWithParam<Place>
{
protected:
    // Members are built in this order and destroyed in reverse, so zone and locale are in force
    // for the whole life of the TestScope.
    ScopedTimeZone zone{GetParam().zone};
    ScopedLocale locale{GetParam().locale};
    TestScope scope;
};

// One zone at UTC, one behind it and one ahead, so that a mix-up of UTC day and local day shows in
// at least one of them.
INSTANTIATE_TEST_SUITE_P(Places, UtilitiesDates,
                         testing::Values(Place{"UTC", "en_US", "Sep 07, 2014 21:20 PM", "Today, 12:10 AM"},
                                         Place{"America/New_York", "de_DE", "Sept. 07, 2014 21:20 PM", "Today, 00:10"},
                                         Place{"Asia/Tokyo", "en_US", "Sep 07, 2014 21:20 PM", "Today, 12:10 AM"}));

TEST_P(UtilitiesDates, ReadsTheServersDateForms)
{
    EXPECT_EQ(Utilities::stringToDate(QString("2014-09-07T21:20:25Z")).toUTC(), utc(2014, 9, 7, 21, 20, 25));

    // Without "Z" the same wall-clock time in the device's zone.
    const QDateTime wallClock = Utilities::stringToDate(QString("2014-09-07 21:20:25"));
    // Built from the named zone instead of local(), as a second route to the moment: 21:20:25 in
    // New York is 01:20:25 UTC on the 8th.
    const QDateTime inZone(QDate(2014, 9, 7), QTime(21, 20, 25), QTimeZone(GetParam().zone));
    EXPECT_EQ(wallClock.toUTC(), inZone.toUTC());
    EXPECT_EQ(Utilities::stringToDate(QString("2014/09/07")).toUTC(), local(2014, 9, 7).toUTC());

    // Leap days as the Gregorian calendar has them, at both ends of the years that four digits write.
    const std::pair<const char*, QDateTime> moments[] = {
        {"2016-02-29T12:00:00Z", utc(2016, 2, 29, 12)},
        {"2000-02-29T23:59:59Z", utc(2000, 2, 29, 23, 59, 59)},
        {"2015-03-01T00:00:00Z", utc(2015, 3, 1)},
        {"1969-12-31T23:59:59Z", utc(1969, 12, 31, 23, 59, 59)},
        {"0001-01-01T00:00:00Z", utc(1, 1, 1)},
        {"9999-12-31T23:59:59Z", utc(9999, 12, 31, 23, 59, 59)},
        {"2015-02-29T00:00:00Z", {}},
        {"1900-02-29T00:00:00Z", {}},
        {"0000-01-01T00:00:00Z", {}},
        {"2014-04-31T00:00:00Z", {}},
        {"2014-09-07T23:60:00Z", {}},
        {"2014-09-07T23:00:60Z", {}},
    };
    // An empty QDateTime in the table means that the text must be refused. 1900 divides by 100 but
    // not by 400, so it has no 29 February, while 2000 has one.
    for (const auto& [text, moment] : moments) {
        const QDateTime read = Utilities::stringToDate(QString(text));
        EXPECT_EQ(read.isValid(), moment.isValid()) << text;
        if (moment.isValid()) {
            EXPECT_EQ(read, moment) << text;
            // Comparing two QDateTime values compares moments, so the UTC spec and the calendar
            // date need checks of their own.
            EXPECT_EQ(read.timeSpec(), Qt::UTC) << text;
            EXPECT_EQ(read.date(), moment.date()) << text;
        }
    }

    // The UTC day counts: in New York this moment is still the evening of the 7th.
    EXPECT_EQ(Utilities::stringToDate(QString("2014-09-08T01:00:00Z"), true).toUTC(), local(2014, 9, 8).toUTC());
    // In Tokyo this moment is already 08:59:59 on the 8th, yet the 7th written in the text must
    // win.
    EXPECT_EQ(Utilities::stringToDate(QString("2014-09-07T23:59:59Z"), true).toUTC(), local(2014, 9, 7).toUTC());
}

TEST_P(UtilitiesDates, GivesAnInvalidMomentForAnythingElse)
{
    const std::optional<QString> texts[] = {
        std::nullopt,
        QString(),
        QString("yesterday"),
        QString("2014-13-01"),
        QString("2014-02-30T00:00:00Z"),
        QString("2014-09-07T24:00:00Z"),
        QString("2014-09-07 12:00"),
        QString("99999-01-01"),
        QString("2014-09-07T21:20:25ZZ"),
        QString("99999999999999999999-1-1"),
        QString("２０１４-09-07"),
        QString(100000, u'9') + "-01-01",
    };
    // One text has a year of 100,000 digits; left(40) keeps it from flooding the failure message.
    for (const auto& text : texts)
        EXPECT_FALSE(Utilities::stringToDate(text).isValid()) << text.value_or("(absent)").left(40);
}

TEST_P(UtilitiesDates, TakesShortPartsAndBlanksAroundTheParts)
{
    EXPECT_EQ(Utilities::stringToDate(QString(" 2014-9-7T1:2:3Z ")).toUTC(), utc(2014, 9, 7, 1, 2, 3));
    EXPECT_EQ(Utilities::stringToDate(QString("2014-09-07Z")).toUTC(), utc(2014, 9, 7, 0, 0, 0));
    // A two-digit year is taken as written, the year 14 and not 2014.
    EXPECT_EQ(Utilities::stringToDate(QString("14/9/7 \t 05:06:07")).toUTC(), local(14, 9, 7, 5, 6, 7).toUTC());
    // Date and time need a separator, nothing may follow the seconds but "Z", and a date without
    // its day is refused.
    for (const char* text : {"2014-09-0712:00:00", "2014-09-07 12:00:00x", "2014-09-07 12:00:00UTC", "2014-09-07 x",
                             "2014-09-07 12:000:00", "-2014-09-07", "2014/09"})
        EXPECT_FALSE(Utilities::stringToDate(QString(text)).isValid()) << text;
}

TEST_P(UtilitiesDates, WritesTheServersFormAndTheStoredForm)
{
    EXPECT_EQ(Utilities::dateToUTCString(utc(2013, 5, 7, 14, 3, 59)), "2013-05-07T14:03:59Z");
    const QDateTime moment = local(2014, 1, 2, 3, 4, 5);
    // The "Z" makes the round trip independent of the zone: 03:04:05 in Tokyo is written as
    // 18:04:05 of the day before.
    EXPECT_EQ(Utilities::stringToDate(Utilities::dateToUTCString(moment)).toUTC(), moment.toUTC());
    EXPECT_EQ(Utilities::dateToString(moment), "2014/01/02 03:04:05");

    EXPECT_EQ(Utilities::dateToUTCString({}), "");
    EXPECT_EQ(Utilities::dateToString(QDateTime()), "");
}

TEST_P(UtilitiesDates, NamesTheNeighbouringLocalDays)
{
    // In Tokyo this is 16:30 UTC on 31 May, so a comparison of UTC days would name the wrong
    // neighbours.
    scope.clock().setNow(local(2024, 6, 1, 1, 30));
    EXPECT_EQ(Utilities::dateToLongDisplayString(local(2024, 6, 1, 0, 10), false), "Today");
    EXPECT_EQ(Utilities::dateToLongDisplayString(local(2024, 6, 1, 0, 10), true), GetParam().todayWithTime);
    // Across the end of a month. In New York and Tokyo this is the same UTC day as now.
    EXPECT_EQ(Utilities::dateToLongDisplayString(local(2024, 5, 31, 23, 50), false), "Yesterday");
    EXPECT_EQ(Utilities::dateToLongDisplayString(local(2024, 6, 2), false), "Tomorrow");

    // Two days away there is no name, and the date is written in the style of the third argument,
    // "long" when it is left out.
    const QDateTime earlier = local(2024, 5, 30, 12);
    EXPECT_EQ(Utilities::dateToLongDisplayString(earlier, false), Utilities::dateToString(earlier, "long"));
    EXPECT_EQ(Utilities::dateToLongDisplayString(earlier, false, "short"), Utilities::dateToString(earlier, "short"));

    // Across a new year the day of the year falls from 366 to 1, so subtracting those numbers
    // would miss "Yesterday".
    scope.clock().setNow(local(2025, 1, 1, 0, 30));
    EXPECT_EQ(Utilities::dateToLongDisplayString(local(2024, 12, 31, 23, 59), false), "Yesterday");
    EXPECT_EQ(Utilities::dateToLongDisplayString(QDateTime(), true), "");
}

TEST_P(UtilitiesDates, WritesTheItemScreensForm)
{
    EXPECT_EQ(Utilities::getCustomDateFormat(local(2014, 9, 7, 21, 20)), GetParam().customForm);
}

TEST(UtilitiesDateStyles, FollowTheLocale)
{
    const ScopedTimeZone zone("America/New_York");
    const QDateTime moment = local(2014, 9, 7, 21, 20, 5);
    {
        // The inner block ends this locale before the next one is set.
        const ScopedLocale locale("en_US");
        EXPECT_EQ(Utilities::dateToString(moment, "short"), "9/7/14");
        EXPECT_EQ(Utilities::dateToString(moment, "medium"), "Sep 7, 2014");
        EXPECT_EQ(Utilities::dateToString(moment, "long"), "Sunday, September 7, 2014");
        EXPECT_EQ(Utilities::dateToString(moment, "short", "short"), "9/7/14 9:20 PM");
        EXPECT_EQ(Utilities::dateToString(moment, "medium", "medium"), "Sep 7, 2014 9:20:05 PM");
        EXPECT_EQ(Utilities::dateToString(moment, "none", "short"), "9:20 PM");
        EXPECT_EQ(Utilities::dateToString(moment, "none"), "");
        // A text that is no style name is used as a pattern; quoted words are copied, and "HH"
        // stays on 24 hours even beside "a".
        EXPECT_EQ(Utilities::dateToString(moment, "yyyy-MM-dd 'at' HH:mm a"), "2014-09-07 at 21:20 PM");
        EXPECT_EQ(Utilities::dateToString(moment, "yy/M/d"), "14/9/7");
    }
    {
        const ScopedLocale locale("de_DE");
        EXPECT_EQ(Utilities::dateToString(moment, "short"), "07.09.14");
        EXPECT_EQ(Utilities::dateToString(moment, "medium"), "7. Sept. 2014");
        EXPECT_EQ(Utilities::dateToString(moment, "long", "short"), "Sonntag, 7. September 2014 21:20");
    }
    {
        // Whatever the device's digits, the server gets Latin ones.
        const ScopedLocale locale("ar_EG");
        EXPECT_EQ(Utilities::dateToUTCString(moment), "2014-09-08T01:20:05Z");
        EXPECT_EQ(Utilities::dateToString(moment), "2014/09/07 21:20:05");
    }
}

} // namespace
} // namespace kelvane
