/*
 * Checks what a field derives from its attributes when it is built: flags, numbers, column width
 * and alignment, choices, list references, default text and currency symbol. Nearly every test
 * goes through one helper that turns a map into a field, then reads the members. Missing
 * attributes, unreadable texts and unknown types are covered beside the usual ones, because each
 * leads to a different fallback. The last test covers a field built without attributes, whose
 * members are then set by hand.
 */
#include "domain/fields/KelvaneField.h"
#include "support/TestScope.h"

#include <gmock/gmock.h>

#include <cmath>
#include <limits>

using testing::ElementsAre;

namespace kelvane {
namespace {

KelvaneField fieldOf(const QVariantMap& attributes)
{
    return KelvaneField(std::make_shared<Attributes>(attributes));
}

TEST(Field, TakesTheDefaultsOfAFieldThatSaysLittle)
{
    const TestScope scope;
    const KelvaneField field = fieldOf({{"Name", "Notes2"}, {"Type", "Text"}});

    EXPECT_EQ(field.attributeName, "ows_Notes2");
    // Without MaxLength a text field is taken as 255 long, and its column is as wide as that
    // number.
    EXPECT_EQ(field.maxLength, 255);
    EXPECT_EQ(field.textWidth, 255);
    EXPECT_EQ(field.textAlignment, "left");
    // -1 stands for "not given", so that it differs from an explicit 0 decimals.
    EXPECT_EQ(field.decimals, -1);
    EXPECT_EQ(field.numLines, 1);
    // These four flags are true when absent, unlike the flags in the next check, which are false
    // when absent.
    EXPECT_TRUE(field.showInDisplayForm && field.showInEditForm && field.showInFileDlg && field.showInNewForm);
    EXPECT_FALSE(field.required || field.hidden || field.readOnly || field.sealed || field.isReserved);
    EXPECT_EQ(field.minValue(), std::nullopt);
    EXPECT_EQ(field.defaultValue, std::nullopt);
    EXPECT_EQ(field.currencySymbol, std::nullopt);
    EXPECT_TRUE(field.isEditable());
}

TEST(Field, ReadsFlagsOnlyInTheServersCase)
{
    const TestScope scope;
    const KelvaneField upper = fieldOf({{"Name", "A"}, {"Required", "TRUE"}, {"ShowInNewForm", "FALSE"}});
    // The comparison is exact: "True" does not set Required, and "true" even switches
    // ShowInNewForm off, though leaving that attribute out would have kept it on.
    const KelvaneField lower = fieldOf({{"Name", "A"}, {"Required", "True"}, {"ShowInNewForm", "true"}});

    EXPECT_TRUE(upper.required);
    EXPECT_FALSE(upper.showInNewForm);
    EXPECT_FALSE(lower.required);
    EXPECT_FALSE(lower.showInNewForm);
}

TEST(Field, ReadsTheNumberThatATextBeginsWithAndSurvivesBadOnes)
{
    const TestScope scope;
    // A number is read from the start of the text and the rest is dropped: "2.5" gives 2 decimals
    // and "-1.5e2 units" gives -150. A text with no leading number gives 0 for the integers and
    // NaN for the bounds, and a value too large for int stops at the largest int.
    const KelvaneField field = fieldOf({{"Name", "A"},
                                        {"MaxLength", "99999999999999999999"},
                                        {"Decimals", "2.5"},
                                        {"NumLines", "six"},
                                        {"Min", "-1.5e2 units"},
                                        {"Max", "none"}});
    EXPECT_EQ(field.maxLength, std::numeric_limits<int>::max());
    // The huge length does not reach the column, whose width is capped at 400.
    EXPECT_EQ(field.textWidth, 400);
    EXPECT_EQ(field.decimals, 2);
    EXPECT_EQ(field.numLines, 0);
    EXPECT_EQ(field.minValue(), -150);
    // ASSERT rather than EXPECT, because the next line dereferences the optional and must not run
    // when it is empty. NaN is not equal to itself, hence isnan instead of a comparison.
    ASSERT_TRUE(field.maxValue());
    EXPECT_TRUE(std::isnan(*field.maxValue()));

    // Empty is not the same as missing: an empty MaxLength gives 0 instead of 255, and the column
    // then falls to its lower limit of 100. A bound beyond the range of double becomes infinity.
    const KelvaneField empty = fieldOf({{"Name", ""}, {"MaxLength", ""}, {"Decimals", "-"}, {"Min", "1e999"}});
    EXPECT_EQ(empty.attributeName, "ows_");
    EXPECT_EQ(empty.maxLength, 0);
    EXPECT_EQ(empty.textWidth, 100);
    EXPECT_EQ(empty.decimals, 0);
    EXPECT_EQ(empty.minValue(), std::numeric_limits<double>::infinity());
}

// One kind of column with its expected width and alignment; a case that gives no name gets a
// neutral one in the test.
struct ColumnCase
{
    QVariantMap attributes;
    int width;
    const char* alignment;
};

class FieldColumn : public testing::TestWithParam<ColumnCase>
{
protected:
    TestScope scope;
};

TEST_P(FieldColumn, HasTheWidthAndAlignmentOfItsKind)
{
    QVariantMap attributes = GetParam().attributes;
    // Filled in just when absent, since for some cases the name itself decides the result, such as
    // DocIcon or _UIVersionString.
    if (!attributes.contains("Name"))
        attributes.insert("Name", "Column");
    const KelvaneField field = fieldOf(attributes);

    EXPECT_EQ(field.textWidth, GetParam().width);
    EXPECT_EQ(field.textAlignment, GetParam().alignment);
}

// Text columns follow MaxLength within 100 to 400: 1000 gives 400, 50 gives 100, and a calculated
// text of 300 stays 300. Calculated fields go by their ResultType, yet a percentage is 50 wide
// there and 75 for a plain Number. Computed fields go by name, where a lower-case spelling matches
// too, and an unknown name gets 255 and centred. _UIVersionString overrides what its Text type
// would give, 255 and left.
INSTANTIATE_TEST_SUITE_P(
    Kinds, FieldColumn,
    testing::Values(
        ColumnCase{{{"Type", "Text"}, {"MaxLength", "1000"}}, 400, "left"},
        ColumnCase{{{"Type", "Text"}, {"MaxLength", "50"}}, 100, "left"},
        ColumnCase{{{"Type", "Number"}}, 125, "right"},
        ColumnCase{{{"Type", "Number"}, {"Percentage", "TRUE"}}, 75, "right"},
        ColumnCase{{{"Type", "Currency"}}, 125, "right"}, ColumnCase{{{"Type", "Attachments"}}, 44, "center"},
        ColumnCase{{{"Type", "DateTime"}}, 150, "center"},
        ColumnCase{{{"Type", "DateTime"}, {"Format", "DateOnly"}}, 100, "center"},
        ColumnCase{{{"Type", "Recurrence"}}, 50, "center"},
        ColumnCase{{{"Type", "Calculated"}, {"ResultType", "Number"}, {"Percentage", "TRUE"}}, 50, "right"},
        ColumnCase{{{"Type", "Calculated"}, {"ResultType", "Currency"}}, 125, "right"},
        ColumnCase{{{"Type", "Calculated"}, {"ResultType", "DateTime"}, {"Format", "DateOnly"}}, 100, "center"},
        ColumnCase{{{"Type", "Calculated"}, {"ResultType", "Boolean"}}, 50, "center"},
        ColumnCase{{{"Type", "Calculated"}, {"ResultType", "Text"}, {"MaxLength", "300"}}, 300, "left"},
        ColumnCase{{{"Type", "Computed"}, {"Name", "DocIcon"}}, 44, "center"},
        ColumnCase{{{"Type", "Computed"}, {"Name", "FileSizeDisplay"}}, 125, "right"},
        ColumnCase{{{"Type", "Computed"}, {"Name", "LinkTitle"}}, 255, "left"},
        ColumnCase{{{"Type", "Computed"}, {"Name", "linktitlenomenu"}}, 255, "left"},
        ColumnCase{{{"Type", "Computed"}, {"Name", "Edit"}}, 50, "center"},
        ColumnCase{{{"Type", "Computed"}, {"Name", "Other"}}, 255, "center"},
        ColumnCase{{{"Type", "Counter"}}, 100, "center"},
        ColumnCase{{{"Type", "Text"}, {"Name", "_UIVersionString"}}, 100, "center"}, ColumnCase{{}, 255, "left"}));

TEST(Field, TakesChoicesAndListsOnlyForTheirTypes)
{
    const TestScope scope;
    // One set of attributes serves every type below, so a difference between the fields can come
    // from the type alone.
    const QVariantMap attributes{{"Name", "A"},
                                 {"_choices", "Red||Blue||Green"},
                                 {"FillInChoice", "TRUE"},
                                 {"List", "{5d3f0a2e-aaaa}"},
                                 {"ShowField", "Title"},
                                 {"UserSelectionMode", "PeopleOnly"}};
    const auto ofType = [&](const char* type) {
        QVariantMap typed = attributes;
        typed.insert("Type", type);
        return fieldOf(typed);
    };

    const KelvaneField choice = ofType("Choice");
    // The stored text is split at the double bar, so "Red||Blue||Green" gives three choices.
    EXPECT_THAT(choice.choices.value_or(QStringList()), ElementsAre("Red", "Blue", "Green"));
    EXPECT_TRUE(choice.choiceFillIn);
    EXPECT_EQ(choice.lookupList(), std::nullopt);

    const KelvaneField text = ofType("Text");
    EXPECT_EQ(text.choices, std::nullopt);
    EXPECT_FALSE(text.choiceFillIn);

    const KelvaneField lookup = ofType("LookupMulti");
    // The same List attribute lands in different members by type: a lookup gets it in upper case,
    // while a user field keeps the spelling it was given. Code that compares the two has to allow
    // for that.
    EXPECT_EQ(lookup.lookupList(), "{5D3F0A2E-AAAA}");
    EXPECT_EQ(lookup.lookupShowField, "Title");
    EXPECT_EQ(lookup.userList, std::nullopt);

    const KelvaneField user = ofType("User");
    EXPECT_EQ(user.userList, "{5d3f0a2e-aaaa}");
    EXPECT_EQ(user.userShowField, "Title");
    EXPECT_EQ(user.userSelectionMode, "PeopleOnly");
    EXPECT_EQ(user.lookupList(), std::nullopt);

    // An empty choice text gives no list at all, not a list with one empty choice.
    const KelvaneField noChoices = fieldOf({{"Name", "A"}, {"Type", "Choice"}, {"_choices", ""}});
    EXPECT_EQ(noChoices.choices, std::nullopt);
}

TEST(Field, KeepsOnlyADefaultThatHasText)
{
    const TestScope scope;
    // An empty default is dropped when the field is built, so later code sees it as no default.
    EXPECT_EQ(fieldOf({{"Name", "A"}, {"_defaultValue", ""}}).defaultValue, std::nullopt);
    EXPECT_EQ(fieldOf({{"Name", "A"}, {"_defaultValue", "[today]"}}).defaultValue, "[today]");
}

TEST(Field, TakesTheCurrencySymbolOfItsLocale)
{
    const TestScope scope;
    // Takes the map by value because it adds the name that each case leaves out.
    const auto symbolOf = [](QVariantMap attributes) {
        attributes.insert("Name", "Price");
        return fieldOf(attributes).currencySymbol;
    };

    EXPECT_EQ(symbolOf({{"Type", "Currency"}, {"LCID", "1033"}}), "$");
    EXPECT_EQ(symbolOf({{"Type", "Currency"}, {"LCID", "1031"}}), "€");
    EXPECT_EQ(symbolOf({{"Type", "Calculated"}, {"ResultType", "Currency"}, {"LCID", "1036"}}), "€");
    // An unknown locale and a missing one both fall back to the dollar sign; a Number has no
    // symbol even with a locale, since the type is looked at first.
    EXPECT_EQ(symbolOf({{"Type", "Currency"}, {"LCID", "424242"}}), "$");
    EXPECT_EQ(symbolOf({{"Type", "Currency"}}), "$");
    EXPECT_EQ(symbolOf({{"Type", "Number"}, {"LCID", "1031"}}), std::nullopt);
}

TEST(Field, IsEditableOnlyWhenAPersonMayChangeIt)
{
    const TestScope scope;
    EXPECT_TRUE(fieldOf({{"Name", "Title"}, {"Type", "Text"}}).isEditable());
    EXPECT_FALSE(fieldOf({{"Name", "Total"}, {"Type", "Computed"}}).isEditable());
    EXPECT_FALSE(fieldOf({{"Name", "fRecurrence"}, {"Type", "Recurrence"}}).isEditable());
    EXPECT_FALSE(fieldOf({{"Name", "Hidden"}, {"Type", "Text"}, {"Hidden", "TRUE"}}).isEditable());
    EXPECT_FALSE(fieldOf({{"Name", "Fixed"}, {"Type", "Text"}, {"ReadOnly", "TRUE"}}).isEditable());

    // The field is reserved although no attribute says so, and being reserved outweighs an
    // explicit ReadOnly of FALSE.
    const KelvaneField reserved = fieldOf({{"Name", "FileRef"}, {"Type", "Lookup"}, {"ReadOnly", "FALSE"}});
    EXPECT_TRUE(reserved.isReserved);
    EXPECT_FALSE(reserved.isEditable());
}

TEST(Field, WithoutAttributesDerivesNothing)
{
    // With no map there is nothing to derive from, so even the usual defaults are missing: width
    // and length are 0 instead of 255, and the form flag is false instead of true.
    KelvaneField field;
    EXPECT_EQ(field.attributeName, "");
    EXPECT_EQ(field.textWidth, 0);
    EXPECT_EQ(field.maxLength, 0);
    EXPECT_FALSE(field.showInEditForm);

    // As the store restores it: members set one by one keep what they were given.
    field.type = "DateTime";
    field.format = "DateOnly";
    // A DateOnly column built from attributes would be 100 wide; 150 shows that setting the type
    // and format afterwards recomputes nothing.
    field.textWidth = 150;
    // The setter puts the id in upper case here as well, so a restored field gives the same
    // spelling as one built from attributes.
    field.setLookupList("{abc}");
    EXPECT_EQ(field.textWidth, 150);
    EXPECT_EQ(field.lookupList(), "{ABC}");
}

} // namespace
} // namespace kelvane
