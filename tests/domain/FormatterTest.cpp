/*
 * Checks how a field's stored text becomes the text a user sees. A table of cases pairs field
 * attributes and stored text with the expected result, and one parameterized test builds a field
 * from each case and passes it to the shared FieldFormatter. Two further tests call the date and
 * number formatters directly and repeat the field path under a different time zone and locale. The
 * fixture installs a small resource bundle before each test, and the translated words in the
 * expectations come from it.
 */
#include "base/texts/LocaleResourceBundleLocator.h"
#include "base/texts/ResourceBundle.h"
#include "domain/fields/KelvaneField.h"
#include "domain/formatters/DateFormatter.h"
#include "domain/formatters/FieldFormatter.h"
#include "domain/formatters/Formatters.h"
#include "domain/formatters/NumberFormater.h"
#include "support/TestEnvironment.h"
#include "support/TestScope.h"

#include <gtest/gtest.h>

namespace kelvane {
namespace {

// An absent stored value differs from an empty one, and an absent result means that the formatter
// returns nothing at all. Compare the Counter case, which shows an empty text for no value, with
// LinkTitle, which yields no text even for "x".
struct FormatCase
{
    QVariantMap attributes;
    std::optional<QString> stored;
    std::optional<QString> shown;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// FormatCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const FormatCase& c, std::ostream* out)
{
    *out << c.attributes.value("Type").toString() << " " << c.stored.value_or("(absent)");
}

class Formatter : public testing::Test
{
protected:
    Formatter()
    {
        // The words differ from the stored "1", "0" and "2", so an expected "Ja" or "Offen" can
        // only pass if the formatter looked it up here.
        LocaleResourceBundleLocator::init(std::make_unique<ResourceBundle>(
            u"yes = Ja\nno = Nein\nToday = Heute\nModificationStatusEnum.2 = Offen\n"));
    }

    static std::optional<QString> shown(QVariantMap attributes, const std::optional<QString>& stored)
    {
        // Puts back the case's own name or falls back to "Value". The name matters for Computed
        // fields, where FileSizeDisplay and ImageSize are formatted differently.
        attributes.insert("Name", attributes.value("Name", "Value"));
        const KelvaneField field(std::make_shared<Attributes>(attributes));
        return FieldFormatter::getInstance().getFormattedValue(field, stored);
    }

    TestScope scope;
};

// The fixture already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class FormatByType : public Formatter, public testing::WithParamInterface<FormatCase>
{
};

TEST_P(FormatByType, ShowsTheStoredTextByTheFieldsType)
{
    EXPECT_EQ(shown(GetParam().attributes, GetParam().stored), GetParam().shown);
}

// Calculated values carry a type prefix, as in "float;#12.5". The cases show that ResultType picks
// the format, and that an unknown one such as "Whatever" still shows the text after the prefix.
QVariantMap calculated(const char* resultType, QVariantMap more = {})
{
    more.insert("Type", "Calculated");
    more.insert("ResultType", resultType);
    return more;
}

// Some results need working out. 512 bytes are half a kilobyte and round up to "1 kb", while 511
// round down to "0 kb"; "1e400" exceeds a double and stays as written. "12 apples" gives its
// leading number, but "apples" has none and is shown unchanged. A user's text ends at the first
// ",#", whereas a lookup keeps it: "1;#A,#B;#2;#C" gives "A,#B, C". Blank choices are dropped.
INSTANTIATE_TEST_SUITE_P(
    Types, FormatByType,
    testing::Values(
        FormatCase{{{"Type", "Note"}}, "a;#b", "a;#b"}, FormatCase{{{"Type", "Counter"}}, {}, ""},
        FormatCase{{}, "raw", "raw"}, FormatCase{{{"Type", "Text"}}, " text ", " text "},
        FormatCase{calculated("Number"), "float;#12.5", "12.5"}, FormatCase{calculated("Boolean"), "boolean;#1", "Ja"},
        FormatCase{calculated("Boolean"), {}, "Nein"}, FormatCase{calculated("Number"), {}, ""},
        FormatCase{calculated("Currency"), {}, ""}, FormatCase{calculated("DateTime"), {}, ""},
        FormatCase{calculated("Text"), {}, ""}, FormatCase{calculated("Whatever"), "string;#Hello", "Hello"},
        FormatCase{{{"Type", "Calculated"}}, {}, ""},
        FormatCase{calculated("Currency", {{"LCID", "1033"}, {"Decimals", "2"}}), "float;#3", "$3.00"},
        FormatCase{{{"Type", "Number"}, {"Decimals", "2"}}, "20", "20.00"},
        FormatCase{{{"Type", "Number"}, {"Decimals", "2"}, {"Percentage", "TRUE"}}, "0.5", "50.00%"},
        FormatCase{{{"Type", "Number"}}, "13.0000000000000", "13"},
        FormatCase{{{"Type", "Number"}}, "1234567.123456789", "1,234,567.12345679"},
        FormatCase{{{"Type", "Number"}, {"Decimals", "0"}}, "-2.5e3", "-2,500"},
        FormatCase{{{"Type", "Number"}}, "12 apples", "12"}, FormatCase{{{"Type", "Number"}}, "apples", "apples"},
        FormatCase{{{"Type", "Currency"}, {"LCID", "1033"}, {"Decimals", "2"}}, "1234.5", "$1,234.50"},
        FormatCase{{{"Type", "MultiChoice"}}, ";#Red;#Blue;#", "Red, Blue"},
        FormatCase{{{"Type", "MultiChoice"}}, ";#Red;# ;#Green;#", "Red, Green"},
        FormatCase{{{"Type", "Choice"}}, "Red", "Red"},
        FormatCase{{{"Type", "LookupMulti"}}, "1;#Alpha;#2;#Beta", "Alpha, Beta"},
        FormatCase{{{"Type", "UserMulti"}}, "", ""}, FormatCase{{{"Type", "UserMulti"}}, "3;#Cy", "Cy"},
        FormatCase{{{"Type", "Lookup"}}, "1;#Alpha;#2;#Beta", "Alpha"},
        FormatCase{{{"Type", "User"}}, "5;# Jane Doe ", "Jane Doe"}, FormatCase{{{"Type", "File"}}, "doc", "doc"},
        FormatCase{
            {{"Type", "User"}}, "11;#john doe,#i:0#.f|membership|john@x.com,#john@x.com,#,#john doe", "john doe"},
        FormatCase{
            {{"Type", "UserMulti"}},
            "11;#john doe,#i:0#.f|membership|john@x.com,#john@x.com,#,#Boss;#12;#Jane Roe,#i:0#.w|team\\jr,#,#,#",
            "john doe, Jane Roe"},
        FormatCase{{{"Type", "LookupMulti"}}, "1;#A,#B;#2;#C", "A,#B, C"},
        FormatCase{{{"Type", "URL"}}, "http://host/x, Home page", "Home page"},
        FormatCase{{{"Type", "URL"}}, "http://host/x", "http://host/x"}, FormatCase{{{"Type", "Boolean"}}, "1", "Ja"},
        FormatCase{{{"Type", "Boolean"}}, "0", "Nein"}, FormatCase{{{"Type", "Recurrence"}}, "true", "Nein"},
        FormatCase{{{"Type", "AllDayEvent"}}, {}, "Nein"}, FormatCase{{{"Type", "ModStat"}}, "2", "Offen"},
        FormatCase{{{"Type", "ModStat"}}, {}, ""},
        FormatCase{{{"Type", "Computed"}, {"Name", "FileSizeDisplay"}}, "512", "1 kb"},
        FormatCase{{{"Type", "Computed"}, {"Name", "FileSizeDisplay"}}, "511", "0 kb"},
        FormatCase{{{"Type", "Computed"}, {"Name", "FileSizeDisplay"}}, "1e400", "1e400"},
        FormatCase{{{"Type", "Computed"}, {"Name", "ImageSize"}}, "800;#600", "800 x 600"},
        FormatCase{{{"Type", "Computed"}, {"Name", "ImageSize"}}, "800", "800"},
        FormatCase{{{"Type", "Computed"}, {"Name", "LinkTitle"}}, "x", std::nullopt},
        FormatCase{{{"Type", "DateTime"}}, "[today]", "Heute"},
        FormatCase{{{"Type", "DateTime"}}, "2013-05-07T14:03:59Z", "5/7/13 2:03 PM"},
        FormatCase{{{"Type", "DateTime"}, {"Format", "DateOnly"}}, "2013-05-07T14:03:59Z", "5/7/13"},
        FormatCase{{{"Type", "DateTime"}}, "soon", "soon"}, FormatCase{{{"Type", "DateTime"}}, "", ""}));

TEST_F(Formatter, WritesDatesAndNumbersByTheDefaultLocale)
{
    const QDateTime moment(QDate(2013, 5, 7), QTime(14, 3, 59), Qt::UTC);
    // The first argument drops the time of day, and the third selects the long form with weekday
    // and month name.
    EXPECT_EQ(DateFormatter::format(false, moment, true), "Tuesday, May 7, 2013 2:03 PM");
    EXPECT_EQ(DateFormatter::format(true, moment, true), "Tuesday, May 7, 2013");
    EXPECT_EQ(DateFormatter::format(false, QDateTime()), "");

    // With -1 decimals, up to eight places are shown and trailing zeros are dropped; a count of
    // zero or more fixes the number of places.
    EXPECT_EQ(NumberFormater::formatNumber(1 / 3.0, -1), "0.33333333");
    EXPECT_EQ(NumberFormater::formatNumber(1500, -1, "£"), "£1,500");
    EXPECT_EQ(NumberFormater::formatNumber(2, 0), "2");
    // The number is already in percent here and is not multiplied by 100, unlike a stored field
    // value, where 0.5 shows as 50%.
    EXPECT_EQ(NumberFormater::formatPercentage(12.5), "12.50%");
    EXPECT_EQ(NumberFormater::formatPercentage(12.5, -1), "12.5%");
    // The requested number of decimals is capped at 100.
    EXPECT_EQ(NumberFormater::formatNumber(1, 99999), "1." + QString(100, '0'));
    EXPECT_EQ(LookupFormatter::formatLookUpValue(std::nullopt), "");
}

TEST_F(Formatter, HoldsWestOfUtcWithADecimalComma)
{
    // Both guards are named variables so that they live until the test ends; unnamed temporaries
    // would be gone before the first expectation.
    const ScopedTimeZone zone("America/Los_Angeles");
    const ScopedLocale locale("de_DE");

    // A UTC moment shows in local time, a day earlier here; the server's local form shows as written.
    EXPECT_EQ(shown({{"Type", "DateTime"}}, "2013-05-07T03:00:00Z"), "06.05.13 20:00");
    // The shift to local time comes before the time is cut off: 03:00 UTC is 20:00 on the previous
    // day, so the date is the 6th.
    EXPECT_EQ(shown({{"Type", "DateTime"}, {"Format", "DateOnly"}}, "2013-05-07T03:00:00Z"), "06.05.13");
    EXPECT_EQ(shown({{"Type", "DateTime"}}, "2014-09-07 17:20:25"), "07.09.14 17:20");
    EXPECT_EQ(shown(calculated("DateTime"), "datetime;#2014-09-07T21:20:25Z"), "07.09.14 14:20");

    // Stored numbers always use a point; they are shown with the locale's separators.
    EXPECT_EQ(shown({{"Type", "Number"}}, "12.5"), "12,5");
    EXPECT_EQ(shown({{"Type", "Number"}}, "1234567.5"), "1.234.567,5");
    // Reading stops at the comma, which is no decimal sign in stored text, so the rest is ignored.
    EXPECT_EQ(shown({{"Type", "Number"}}, "13,5"), "13");
    EXPECT_EQ(shown({{"Type", "Number"}, {"Decimals", "2"}, {"Percentage", "TRUE"}}, "0.5"), "50,00%");
    // The LCID supplies the currency symbol, while the separators follow the current locale.
    EXPECT_EQ(shown({{"Type", "Currency"}, {"LCID", "1031"}, {"Decimals", "2"}}, "3"), "€3,00");
    // Dropping trailing zeros must stop at the decimal sign, or 100 would become "1".
    EXPECT_EQ(NumberFormater::formatNumber(100, -1), "100");
    EXPECT_EQ(NumberFormater::formatNumber(0.000000001, -1), "0");
}

} // namespace
} // namespace kelvane
