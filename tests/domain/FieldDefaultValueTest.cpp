/*
 * Checks which text becomes a field's default when its XML may carry a formula, a computed formula
 * value, a plain default or none of them. Each case wraps a few child elements in a Field element,
 * parses it and asks for the text. The second test adds the list's own fields, which serve as a
 * fallback for a formula without a computed value.
 */
#include "domain/fields/FieldDefaultValue.h"

#include "base/xml/XmlDocument.h"
#include "support/TestScope.h"

#include <gtest/gtest.h>

namespace kelvane {
namespace {

struct DefaultCase
{
    const char* children;
    std::optional<QString> expected;
};

class FieldDefault : public testing::TestWithParam<DefaultCase>
{
protected:
    // The nested Default inside DisplayPattern is a decoy in every document: "inner" would come
    // out if the search went below the field's direct children.
    static std::optional<QString> defaultOf(const char* children, const KelvaneFields& listFields = {})
    {
        const QByteArray xml = QByteArray("<Field xmlns='http://schemas.microsoft.com/sharepoint/soap/' Name='Due'>")
            + children + "<DisplayPattern><Default>inner</Default></DisplayPattern></Field>";
        const std::optional<XmlDocument> document = XmlDocument::parse(xml);
        return fieldDefaultValueText(document->root(), listFields);
    }

    TestScope scope;
};

TEST_P(FieldDefault, ComesFromTheFormulaOrTheDefault)
{
    EXPECT_EQ(defaultOf(GetParam().children), GetParam().expected);
}

// A formula that is exactly =Today, in either case shown, gives [today] even beside a computed
// value; another formula gives its computed value, or its own text without one. Empty elements
// give an empty text, and a Default from a foreign namespace counts as absent.
INSTANTIATE_TEST_SUITE_P(
    Children, FieldDefault,
    testing::Values(
        DefaultCase{"<DefaultFormula>=Today</DefaultFormula>", "[today]"},
        DefaultCase{"<DefaultFormula>=TODAY</DefaultFormula><DefaultFormulaValue>x</DefaultFormulaValue>", "[today]"},
        DefaultCase{"<DefaultFormula>=today+7</DefaultFormula>", "=today+7"},
        DefaultCase{"<DefaultFormula>=[Start]+1</DefaultFormula><DefaultFormulaValue>2</DefaultFormulaValue>", "2"},
        DefaultCase{"<DefaultFormula>=Today+7</DefaultFormula><DefaultFormulaValue>2</DefaultFormulaValue>", "2"},
        DefaultCase{"<DefaultFormula>=1+1</DefaultFormula>", "=1+1"}, DefaultCase{"<DefaultFormula/>", ""},
        DefaultCase{"<Default>Red</Default>", "Red"}, DefaultCase{"<Default/>", ""}, DefaultCase{"", std::nullopt},
        DefaultCase{"<x:Default xmlns:x='urn:other'>Red</x:Default>", std::nullopt}));

TEST_F(FieldDefault, OfAContentTypeFallsBackOnTheListsField)
{
    const auto listField = [](const char* name, const char* defaultValue) {
        return std::make_shared<KelvaneField>(
            std::make_shared<Attributes>(QVariantMap{{"Name", name}, {"_defaultValue", defaultValue}}));
    };
    const KelvaneFields listFields{listField("Other", "no"), listField("Due", "7")};

    // The list's field is found by name, past "Other", and its 7 replaces the bare formula. An
    // empty list default does not count, so the formula text stays, and a computed value of 3 wins
    // over the list's 7.
    EXPECT_EQ(defaultOf("<DefaultFormula>=[Start]</DefaultFormula>", listFields), "7");
    EXPECT_EQ(defaultOf("<DefaultFormula>=[Start]</DefaultFormula>", {listField("Due", "")}), "=[Start]");
    EXPECT_EQ(
        defaultOf("<DefaultFormula>=[Start]</DefaultFormula><DefaultFormulaValue>3</DefaultFormulaValue>", listFields),
        "3");
}

} // namespace
} // namespace kelvane
