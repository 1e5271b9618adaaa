/*
 * Sends date texts through Utilities, KelvaneField and FieldFormatter and compares the results
 * with the days and clock readings that zoneDays() supplies for the zone under test. The fixture's
 * two fields, one for days and one for moments, both use the attribute "ows_Value", so a test can
 * store a text and read it as a value, or set a value and check the text. Loops trace the day and,
 * inside it, the reading, so a failure names both.
 */
#include "base/texts/LocaleResourceBundleLocator.h"
#include "base/texts/ResourceBundle.h"
#include "domain/fields/KelvaneField.h"
#include "domain/formatters/FieldFormatter.h"
#include "domain/records/KelvaneItem.h"
#include "domain/util/Utilities.h"
#include "support/Printers.h"
#include "support/TestScope.h"
#include "support/ZoneDays.h"

#include <QLocale>
#include <QTimeZone>

#include <gtest/gtest.h>

namespace kelvane {
namespace {

/// The date rules of the model over the days of the process's zone: what the stored texts read as, what the field
/// types write and what the formatter shows.
class ZoneDates : public testing::Test
{
protected:
    // The body runs after the members are built, so the TestScope is already in place when the
    // texts are installed.
    ZoneDates() { LocaleResourceBundleLocator::init(std::make_unique<ResourceBundle>(u"Today = Today\n")); }

    // The name is forced to "Value", which ties the field to "ows_Value"; a "Name" passed in would
    // be overwritten.
    static KelvaneField fieldOf(QVariantMap attributes)
    {
        attributes.insert("Name", "Value");
        return KelvaneField(std::make_shared<Attributes>(attributes));
    }

    // Without a stored text the attribute is missing altogether, which is not the same as an empty
    // one.
    KelvaneItem itemWith(const std::optional<QString>& stored = std::nullopt)
    {
        auto attributes = std::make_shared<Attributes>();
        if (stored)
            attributes->insert("ows_Value", *stored);
        return KelvaneItem(attributes, list);
    }

    static QString dayText(const ZoneDay& day) { return day.day.toString(Qt::ISODate); }

    // An absent result becomes "(none)", so it shows up as a plain mismatch.
    static QString shown(const KelvaneField& field, const QString& stored)
    {
        return FieldFormatter::getInstance().getFormattedValue(field, stored, {}).value_or("(none)");
    }

    TestScope scope;
    KelvaneListPtr list = std::make_shared<KelvaneList>();
    const KelvaneField day = fieldOf({{"Type", "DateTime"}, {"Format", "DateOnly"}, {"Required", "TRUE"}});
    const KelvaneField moment = fieldOf({{"Type", "DateTime"}, {"Format", "DateTime"}});
};

TEST_F(ZoneDates, RunInTheirOwnZone)
{
    EXPECT_EQ(QTimeZone::systemTimeZoneId(), testZone());
    // With no days the loops of the other tests would check nothing and still pass.
    EXPECT_FALSE(zoneDays().isEmpty()) << "no days for " << testZone().constData();
}

TEST_F(ZoneDates, ReadTheDayStoredAndTheServersLocalTimes)
{
    for (const ZoneDay& zoneDay : zoneDays()) {
        SCOPED_TRACE(testing::PrintToString(zoneDay));
        const QString text = dayText(zoneDay);
        // With true as second argument the date counts as written, whatever its time or "Z", so
        // all three texts must give the start of that day.
        EXPECT_EQ(Utilities::stringToDate(text + "T00:00:00Z", true).toUTC(), zoneDay.start);
        EXPECT_EQ(Utilities::stringToDate(text + "T23:59:59Z", true).toUTC(), zoneDay.start);
        EXPECT_EQ(Utilities::stringToDate(text + " 00:00:00", true).toUTC(), zoneDay.start);
        for (const ClockReading& reading : zoneDay.readings) {
            SCOPED_TRACE(reading.time.toString().toStdString());
            // No "Z" here, so the text is a wall-clock time in the process's zone.
            EXPECT_EQ(Utilities::stringToDate(text + " " + reading.time.toString("HH:mm:ss")).toUTC(), reading.moment);
            EXPECT_EQ(Utilities::stringToDate(Utilities::dateToUTCString(reading.moment)).toUTC(), reading.moment);
        }
    }
}

TEST_F(ZoneDates, FieldTypesKeepTheDayPickedAndTheMoment)
{
    for (const ZoneDay& zoneDay : zoneDays()) {
        SCOPED_TRACE(testing::PrintToString(zoneDay));
        const QString stored = dayText(zoneDay) + "T00:00:00Z";
        const KelvaneItem saved = itemWith(stored);
        const QVariant value = day.getValue(saved);
        // Stops before the conversions below, which mean something only for a date and time.
        ASSERT_EQ(value.typeId(), QMetaType::QDateTime);
        EXPECT_EQ(value.toDateTime().toUTC(), zoneDay.start);
        // A plain conversion would lose a day west of Greenwich: 2014-09-07T00:00:00Z is 20:00 on
        // the 6th in New York.
        EXPECT_EQ(value.toDateTime().toLocalTime().date(), zoneDay.day);
        EXPECT_EQ(day.validateValue(value).state(), "VALIDATED");

        for (const ClockReading& reading : zoneDay.readings) {
            SCOPED_TRACE(reading.time.toString().toStdString());
            KelvaneItem item = itemWith();
            // Whatever the time of the reading, the date-only field must store its local day at
            // UTC midnight.
            day.setValue(item, reading.moment.toLocalTime());
            EXPECT_EQ(item.getFieldValue("ows_Value"), QVariant(stored));
            // Writes to the same attribute as the line for the day field, so the stored day has to
            // be checked before this overwrites it.
            moment.setValue(item, reading.moment.toLocalTime());
            EXPECT_EQ(moment.getValue(item).toDateTime().toUTC(), reading.moment);

            // A new item's "[today]" at that moment.
            scope.clock().setNow(reading.moment);
            // Made without a value, so the text checked below can come only from the default.
            KelvaneItem fresh = itemWith();
            fieldOf({{"Type", "DateTime"}, {"Format", "DateOnly"}, {"_defaultValue", "[today]"}})
                .setDefaultValue(fresh);
            EXPECT_EQ(fresh.getFieldValue("ows_Value"), QVariant(stored));
        }
    }
}

TEST_F(ZoneDates, AnAllDayEventsStartAndEndAreDaysAlone)
{
    // Named "Value", so it is neither the start nor the end of an event and serves as the ordinary
    // field below.
    const KelvaneField start = fieldOf({{"Type", "DateTime"}});
    // Built without fieldOf, which would replace the name "EndDate".
    const KelvaneField end(std::make_shared<Attributes>(QVariantMap{{"Type", "DateTime"}, {"Name", "EndDate"}}));
    const KelvaneField eventStart(
        std::make_shared<Attributes>(QVariantMap{{"Type", "DateTime"}, {"Name", "EventDate"}}));
    const QLocale locale;
    for (const ZoneDay& zoneDay : zoneDays()) {
        SCOPED_TRACE(testing::PrintToString(zoneDay));
        const QString text = dayText(zoneDay);
        // The pointer is kept because the all-day flag is switched off through it further down,
        // after the event was built on it.
        auto attributes = std::make_shared<Attributes>(Attributes{
            {"ows_EventDate", text + "T00:00:00Z"}, {"ows_EndDate", text + "T23:59:00Z"}, {"ows_fAllDayEvent", "1"}});
        KelvaneItem event(attributes, list);
        EXPECT_EQ(eventStart.getValue(event).toDateTime().toUTC(), zoneDay.start);
        // 23:59 UTC is 08:59 of the next day in Tokyo, but for an all-day event the date in the
        // text decides, and the time is dropped.
        EXPECT_EQ(end.getValue(event).toDateTime().toUTC(), zoneDay.start);
        EXPECT_EQ(FieldFormatter::getInstance().getFormattedValue(end, text + "T23:59:00Z",
                                                                  FieldFormatter::optionsFor(end, event)),
                  locale.toString(zoneDay.day, QLocale::ShortFormat));
        // Picked again as that day: the start at the UTC midnight, the end at the end of the day it had.
        eventStart.setValue(event, zoneDay.start.toLocalTime());
        end.setValue(event, zoneDay.start.toLocalTime());
        EXPECT_EQ(event.getFieldValue("ows_EventDate"), QVariant(text + "T00:00:00Z"));
        // Although the value set was the start of the day, the stored 23:59 remains, so setting an
        // end depends on the text already in the item.
        EXPECT_EQ(event.getFieldValue("ows_EndDate"), QVariant(text + "T23:59:00Z"));
        // Another field of the event keeps its time, as do the start and end of an event that is not all-day.
        EXPECT_TRUE(FieldFormatter::optionsFor(start, event).isEmpty());
        attributes->insert("ows_fAllDayEvent", "0");
        EXPECT_TRUE(FieldFormatter::optionsFor(end, event).isEmpty());
        // With the flag off the same stored text is an ordinary moment again, 23:59 UTC of that
        // day.
        EXPECT_EQ(end.getValue(event).toDateTime().toUTC(), QDateTime(zoneDay.day, QTime(23, 59), Qt::UTC));
    }
}

TEST_F(ZoneDates, TheFormatterShowsTheDayStoredAndTheLocalClock)
{
    const QLocale locale;
    for (const ZoneDay& zoneDay : zoneDays()) {
        SCOPED_TRACE(testing::PrintToString(zoneDay));
        const QString shortDay = locale.toString(zoneDay.day, QLocale::ShortFormat);
        EXPECT_EQ(shown(day, dayText(zoneDay) + "T00:00:00Z"), shortDay);
        // A text without "Z" must show the same day as the one at UTC midnight.
        EXPECT_EQ(shown(day, dayText(zoneDay) + " 00:00:00"), shortDay);
        for (const ClockReading& reading : zoneDay.readings) {
            SCOPED_TRACE(reading.time.toString().toStdString());
            // The moment goes in as UTC text and must come out as local day and clock, each in the
            // locale's short form with one blank between them.
            EXPECT_EQ(shown(moment, Utilities::dateToUTCString(reading.moment)),
                      shortDay + " " + locale.toString(reading.shown(), QLocale::ShortFormat));
        }
    }
}

} // namespace
} // namespace kelvane
