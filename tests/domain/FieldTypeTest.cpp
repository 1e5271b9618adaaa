/*
 * Checks how values travel between an item's stored text and the typed values that editors use,
 * and how those values are validated. A field finds its type object through the factory, and that
 * object does the reading, writing, checking and filling in of defaults. The tests write through a
 * field and look at the raw attribute, or place raw text in the item and read it through a field.
 * Number ranges have a table of their own, and the date tests fix the time zone and, where needed,
 * the clock.
 */
#include "domain/fields/KelvaneField.h"
#include "domain/fields/KelvaneTypeFactory.h"
#include "domain/records/KelvaneItem.h"
#include "support/TestEnvironment.h"
#include "support/TestScope.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace kelvane {
namespace {

class FieldType : public testing::Test
{
protected:
    // Without a name the field is called Value, so its text sits under ows_Value, the key that
    // most tests use to look at the stored form.
    static KelvaneField fieldOf(QVariantMap attributes)
    {
        if (!attributes.contains("Name"))
            attributes.insert("Name", "Value");
        return KelvaneField(std::make_shared<Attributes>(attributes));
    }

    // Not static, because each item is tied to the fixture's list.
    KelvaneItem itemWith(const QVariantMap& attributes = {})
    {
        return KelvaneItem(std::make_shared<Attributes>(attributes), list);
    }

    static QString stateOf(const KelvaneField& field, const QVariant& value)
    {
        return field.validateValue(value).state();
    }

    TestScope scope;
    KelvaneListPtr list = std::make_shared<KelvaneList>();
};

TEST_F(FieldType, IsSharedByTypeTextWithTheBaseForAnyOther)
{
    const KelvaneTypeFactory& factory = KelvaneTypeFactory::instance();
    const KelvaneField number = fieldOf({{"Type", "Number"}});
    const KelvaneFieldType& base = factory.getType(fieldOf({{"Type", "Default"}}));

    // Compared by address: two Number fields with different names must share one type object,
    // while another type text must lead to a different one.
    EXPECT_EQ(&factory.getType(number), &factory.getType(fieldOf({{"Type", "Number"}, {"Name", "Other"}})));
    EXPECT_NE(&factory.getType(number), &factory.getType(fieldOf({{"Type", "Currency"}})));
    // The type text is matched in its exact case, so "number" ends at the base type just as the
    // texts without a type of their own do.
    for (const char* type : {"Calculated", "Counter", "Integer", "number"})
        EXPECT_EQ(&factory.getType(fieldOf({{"Type", type}})), &base) << type;
    EXPECT_EQ(&factory.getType(fieldOf({})), &base);
    EXPECT_EQ(&factory.getType(KelvaneField()), &base);
}

TEST_F(FieldType, OfUnknownTextsPassesRawValuesThrough)
{
    const KelvaneField field = fieldOf({{"Type", "Calculated"}});
    KelvaneItem item = itemWith({{"ows_Value", "float;#12.5"}});

    // The base type does not take the text apart: "float;#12.5" comes back with its prefix, and
    // the 7 written next stays a number rather than becoming text.
    EXPECT_EQ(field.getValue(item), QVariant("float;#12.5"));
    field.setValue(item, 7);
    EXPECT_EQ(item.attributes->value("ows_Value"), QVariant(7));
    EXPECT_EQ(field.getValue(itemWith()), QVariant());

    KelvaneItem bare;
    // An item built without attributes must still accept a value and give it back.
    field.setValue(bare, "made");
    EXPECT_EQ(field.getValue(bare), QVariant("made"));
}

TEST_F(FieldType, ConvertsEachKindToItsTypedValueAndBack)
{
    // This one item is reused for all the kinds below, and each step overwrites ows_Value; a read
    // therefore has to follow the write or insert that belongs to it.
    KelvaneItem item = itemWith({{"ows_Value", "1"}});
    const KelvaneField boolean = fieldOf({{"Type", "AllDayEvent"}});
    EXPECT_EQ(boolean.getValue(item), QVariant(true));
    boolean.setValue(item, false);
    EXPECT_EQ(item.getFieldValue("ows_Value"), QVariant("0"));

    const KelvaneField choices = fieldOf({{"Type", "MultiChoice"}});
    choices.setValue(item, QStringList{"Red", "Blue"});
    // The separator also stands before the first choice and after the last, unlike in the people
    // text further down.
    EXPECT_EQ(item.getFieldValue("ows_Value"), QVariant(";#Red;#Blue;#"));
    EXPECT_THAT(choices.getValue(item).toStringList(), ElementsAre("Red", "Blue"));

    const KelvaneField user = fieldOf({{"Type", "User"}});
    // A single-person field handed two people keeps the first and drops the second.
    user.setValue(item, QVariant::fromValue(KelvaneLookUpValues{{"7", "Ann"}, {"8", "Bob"}}));
    EXPECT_EQ(item.getFieldValue("ows_Value"), QVariant("7;#Ann"));
    EXPECT_EQ(user.getValue(item).value<KelvaneLookUpValue>(), (KelvaneLookUpValue{"7", "Ann"}));

    const KelvaneField people = fieldOf({{"Type", "UserMulti"}});
    people.setValue(item, QVariant::fromValue(KelvaneLookUpValues{{"7", "Ann"}, {"8", "Bob"}}));
    // Ids and names share one separator and simply alternate, so two people make four parts.
    EXPECT_EQ(item.getFieldValue("ows_Value"), QVariant("7;#Ann;#8;#Bob"));
    EXPECT_EQ(people.getValue(item).value<KelvaneLookUpValues>().size(), 2);
    // With nothing stored, the multi-person field answers an empty text, not an empty list; a
    // caller has to cope with both shapes.
    EXPECT_EQ(people.getValue(itemWith()), QVariant(QString()));

    // People expanded by the server are picked and written back by their names; a lookup's label stays whole.
    item.attributes->insert("ows_Value",
                            "11;#john doe,#i:0#.f|membership|john@x.com,#john@x.com,#,#john doe;#12;#Jane,#,#,#,#");
    // Each expanded name is cut at its first ",#", which leaves "john doe". The single field takes
    // the first person, and the multi field reads both.
    EXPECT_EQ(user.getValue(item).value<KelvaneLookUpValue>(), (KelvaneLookUpValue{"11", "john doe"}));
    EXPECT_EQ(people.getValue(item).value<KelvaneLookUpValues>(),
              (KelvaneLookUpValues{{"11", "john doe"}, {"12", "Jane"}}));
    // Reading and writing back is not lossless: the expanded parts are gone and just ids and names
    // remain.
    people.setValue(item, people.getValue(item));
    EXPECT_EQ(item.getFieldValue("ows_Value"), QVariant("11;#john doe;#12;#Jane"));
    // A lookup label may contain ",#" itself, so the cut made for people must not be applied here,
    // or "A,#B" would shrink to "A".
    item.attributes->insert("ows_Value", "3;#A,#B");
    EXPECT_EQ(fieldOf({{"Type", "Lookup"}}).getValue(item).value<KelvaneLookUpValue>(),
              (KelvaneLookUpValue{"3", "A,#B"}));

    const KelvaneField link = fieldOf({{"Type", "URL"}});
    link.setValue(item, QVariant::fromValue(KelvaneURL{"http://host/x", "Home"}));
    EXPECT_EQ(item.getFieldValue("ows_Value"), QVariant("http://host/x, Home"));
    EXPECT_EQ(link.getValue(item).value<KelvaneURL>(), (KelvaneURL{"http://host/x", "Home"}));

    const KelvaneField date = fieldOf({{"Type", "DateTime"}});
    date.setValue(item, QDateTime(QDate(2013, 5, 7), QTime(14, 3, 59), Qt::UTC));
    EXPECT_EQ(item.getFieldValue("ows_Value"), QVariant("2013-05-07T14:03:59Z"));
    EXPECT_EQ(date.getValue(item), QVariant(QDateTime(QDate(2013, 5, 7), QTime(14, 3, 59), Qt::UTC)));
    // The date type accepts a QDateTime, not text: even a well-formed date string stores an empty
    // value, which then reads back as no value.
    date.setValue(item, "2013-05-07T14:03:59Z");
    EXPECT_EQ(item.getFieldValue("ows_Value"), QVariant(""));
    EXPECT_EQ(date.getValue(item), QVariant());
}

TEST_F(FieldType, KeepsPercentagesAsFractions)
{
    const KelvaneField field = fieldOf({{"Type", "Number"}, {"Percentage", "TRUE"}});
    KelvaneItem item = itemWith({{"ows_Value", "0.25"}});

    // Stored as a fraction but handed out in percent: 0.25 reads as 25, and writing 40 stores 0.4.
    // Anything that touches the raw attribute has to work in fractions.
    EXPECT_EQ(field.getValue(item), QVariant(25.0));
    field.setValue(item, 40.0);
    EXPECT_EQ(item.getFieldValue("ows_Value"), QVariant("0.4"));
    // An invalid variant clears the number to an empty text instead of storing 0, and the empty
    // text reads back as invalid.
    field.setValue(item, QVariant());
    EXPECT_EQ(item.getFieldValue("ows_Value"), QVariant(""));
    EXPECT_EQ(field.getValue(item), QVariant());

    const KelvaneField currency = fieldOf({{"Type", "Currency"}});
    currency.setValue(item, 12);
    // Written as an int and read as a double, with no factor of 100, as that applies to
    // percentages.
    EXPECT_EQ(currency.getValue(item), QVariant(12.0));
}

// One value checked against a field's limits. The value is in the units an editor shows, whereas
// Min and Max are in the units of the attribute; message and parameters stay empty for outcomes
// that carry none.
struct NumberCase
{
    QVariantMap attributes;
    QVariant value;
    QString state;
    std::optional<QString> message;
    QVariantList parameters;
};

class NumberValidation : public FieldType, public testing::WithParamInterface<NumberCase>
{
};

TEST_P(NumberValidation, ChecksTheRangeWithBothEndsIncluded)
{
    QVariantMap attributes = GetParam().attributes;
    attributes.insert("Type", "Number");
    const FieldValidation outcome = fieldOf(attributes).validateValue(GetParam().value);

    EXPECT_EQ(outcome.state(), GetParam().state);
    EXPECT_EQ(outcome.errorMessage(), GetParam().message);
    // Outcomes without parameters hold nullopt, which is read as an empty list so that the table
    // can leave the column out.
    EXPECT_EQ(outcome.msgParameters().value_or(QVariantList()), GetParam().parameters);
}

// For a percentage the limits are scaled before the check: Max 1 means 100, so 100 passes and 150
// fails with 150, 0 and 100 as message parameters. Two limits give the "between" message, a single
// one its own. A missing value is REQUIRED or passes, but is not measured against the range, and
// an unreadable Min does not take part.
INSTANTIATE_TEST_SUITE_P(
    Ranges, NumberValidation,
    testing::Values(NumberCase{{{"Percentage", "TRUE"}, {"Min", "0"}, {"Max", "1"}}, 50.0, "VALIDATED"},
                    NumberCase{{{"Percentage", "TRUE"}, {"Min", "0"}, {"Max", "1"}}, 100.0, "VALIDATED"},
                    NumberCase{{{"Percentage", "TRUE"}, {"Min", "0"}, {"Max", "1"}},
                               150.0,
                               "CUSTOM",
                               "validation.number.between",
                               {150.0, 0.0, 100.0}},
                    NumberCase{{{"Min", "10"}}, 5.0, "CUSTOM", "validation.number.rangeMin", {5.0, 10.0}},
                    NumberCase{{{"Min", "10"}}, 10.0, "VALIDATED"},
                    NumberCase{{{"Max", "3"}}, 4.0, "CUSTOM", "validation.number.rangeMax", {4.0, 3.0}},
                    NumberCase{{{"Max", "3"}}, -4.0, "VALIDATED"},
                    NumberCase{{{"Required", "TRUE"}, {"Min", "1"}}, QVariant(), "REQUIRED"},
                    NumberCase{{{"Min", "1"}, {"Max", "2"}}, QVariant(), "VALIDATED"},
                    NumberCase{{{"Min", "junk"}, {"Max", "3"}}, 2.0, "VALIDATED"}, NumberCase{{}, 1e300, "VALIDATED"}));

TEST_F(FieldType, FindsRequiredFieldsWithoutAValue)
{
    const auto required = [](const char* type) { return fieldOf({{"Type", type}, {"Required", "TRUE"}}); };
    const KelvaneItem empty = itemWith({{"ows_Value", ""}});

    // Text is trimmed before the check, so blanks count as nothing, but a Note made of blanks
    // passes two lines further on.
    EXPECT_EQ(stateOf(required("Text"), "   "), "REQUIRED");
    EXPECT_EQ(stateOf(required("Text"), " a "), "VALIDATED");
    EXPECT_EQ(stateOf(fieldOf({{"Type", "Text"}}), "   "), "VALIDATED");
    EXPECT_EQ(stateOf(required("Note"), "   "), "VALIDATED");
    // Each type reads the empty text in its own way, and each result must still count as missing;
    // for Boolean this means that an empty text is not the same as false.
    for (const char* type : {"Choice", "DateTime", "Lookup", "User", "URL", "Boolean", "Number", "MultiChoice"})
        EXPECT_EQ(stateOf(required(type), required(type).getValue(empty)), "REQUIRED") << type;

    const FieldValidation outcome = required("Text").validateValue(QVariant());
    EXPECT_EQ(outcome.state(), "REQUIRED");
    // REQUIRED carries neither message nor parameters, so code that shows the outcome must go by
    // the state rather than expect a text.
    EXPECT_EQ(outcome.errorMessage(), std::nullopt);
    EXPECT_EQ(outcome.msgParameters(), std::nullopt);
}

TEST_F(FieldType, CountsNoChosenItemsAsNoValue)
{
    // An empty list inside a QVariant is still a valid variant, so testing validity alone would
    // let a required field pass with nobody chosen.
    const QVariant none = QVariant::fromValue(KelvaneLookUpValues{});
    const QVariant one = QVariant::fromValue(KelvaneLookUpValues{{"3", "Three"}});
    for (const char* type : {"LookupMulti", "UserMulti"}) {
        const KelvaneField required = fieldOf({{"Type", type}, {"Required", "TRUE"}});
        // Nothing chosen comes in three shapes, and all must give the same state: no attribute, an
        // empty attribute, and an empty list from an editor.
        EXPECT_EQ(stateOf(required, required.getValue(itemWith())), "REQUIRED") << type;
        EXPECT_EQ(stateOf(required, required.getValue(itemWith({{"ows_Value", ""}}))), "REQUIRED") << type;
        EXPECT_EQ(stateOf(required, none), "REQUIRED") << type;
        EXPECT_EQ(stateOf(required, required.getValue(itemWith({{"ows_Value", "3;#Three"}}))), "VALIDATED");
        EXPECT_EQ(stateOf(required, one), "VALIDATED") << type;
        EXPECT_EQ(stateOf(fieldOf({{"Type", type}}), none), "VALIDATED") << type;
    }
}

TEST_F(FieldType, WritesDefaultsIntoANewItem)
{
    KelvaneItem item = itemWith();
    fieldOf({{"Type", "Boolean"}, {"Name", "Done"}, {"_defaultValue", "1"}}).setDefaultValue(item);
    fieldOf({{"Type", "Choice"}, {"Name", "Colour"}, {"_defaultValue", "Red"}}).setDefaultValue(item);
    // An empty default must not create the key at all, which the last check of this test looks
    // for.
    fieldOf({{"Type", "Text"}, {"Name", "Empty"}, {"_defaultValue", ""}}).setDefaultValue(item);

    EXPECT_EQ(fieldOf({{"Type", "Boolean"}, {"Name", "Done"}}).getValue(item), QVariant(true));
    EXPECT_EQ(item.getFieldValue("ows_Colour"), QVariant("Red"));
    EXPECT_FALSE(item.attributes->contains("ows_Empty"));
}

// A day picked east or west of UTC is kept as its UTC midnight, and read back as that day at local midnight.
TEST_F(FieldType, KeepsADayWithoutTimeAsTheSameDayInEveryZone)
{
    const KelvaneField day = fieldOf({{"Type", "DateTime"}, {"Format", "DateOnly"}});
    // The zones lie on both sides of UTC, up to 14 hours ahead. In Kiritimati local midnight on 15
    // March is 10:00 UTC on the 14th, so a plain conversion to UTC would store the day before.
    for (const char* name : {"Europe/Berlin", "America/Los_Angeles", "Pacific/Kiritimati"}) {
        // Has to come before the local date-times below are made, as they are read in the zone in
        // force at that moment.
        const ScopedTimeZone zone(name);
        KelvaneItem item = itemWith();
        // What the date pop-over hands over: local midnight with the seconds of the moment it closed.
        day.setValue(item, QDateTime(QDate(2015, 3, 15), QTime(0, 0, 12)));
        EXPECT_EQ(item.getFieldValue("ows_Value"), QVariant("2015-03-15T00:00:00Z")) << name;
        // Both the 12 seconds and the zone offset are gone: the stored midnight is taken as a
        // calendar day and given back as midnight in the current zone.
        EXPECT_EQ(day.getValue(item), QVariant(QDateTime(QDate(2015, 3, 15), QTime(0, 0)))) << name;
    }
}

TEST_F(FieldType, DefaultsADateToTodayOrToAReadableText)
{
    const ScopedTimeZone zone("America/Los_Angeles");
    // 23:30 UTC is 16:30 in Los Angeles, so a default written in local time would show at once in
    // the expected texts.
    scope.clock().setNow(QDateTime(QDate(2024, 5, 14), QTime(23, 30), Qt::UTC));
    KelvaneItem item = itemWith();
    // Returns the raw attribute instead of the typed value, because the test is about the text
    // that gets stored.
    const auto dateDefault = [&](const char* name, const char* text, const char* format = "DateTime") {
        fieldOf({{"Type", "DateTime"}, {"Name", name}, {"Format", format}, {"_defaultValue", text}})
            .setDefaultValue(item);
        return item.attributes->value(QStringLiteral("ows_") + QString::fromLatin1(name));
    };

    EXPECT_EQ(dateDefault("Now", "[today]"), QVariant("2024-05-14T23:30:00Z"));
    // With [today] the format makes no difference to the stored default: a DateOnly field also
    // keeps the full moment, 23:30 included.
    EXPECT_EQ(dateDefault("Day", "[today]", "DateOnly"), QVariant("2024-05-14T23:30:00Z"));
    EXPECT_EQ(dateDefault("Fixed", "2020-01-02T03:04:05Z"), QVariant("2020-01-02T03:04:05Z"));
    const QVariant unreadable = dateDefault("Bad", "next tuesday");
    // An unreadable default still adds the key, but with an invalid value; an empty default, by
    // contrast, adds no key. Reading the field gives no value.
    EXPECT_TRUE(item.attributes->contains("ows_Bad"));
    EXPECT_FALSE(unreadable.isValid());
    EXPECT_EQ(fieldOf({{"Type", "DateTime"}, {"Name", "Bad"}}).getValue(item), QVariant());
}

} // namespace
} // namespace kelvane
