/*
 * Checks that the theme's text colours stand out enough from the surfaces under them. The test
 * loads a QML item whose list names each pairing with its two Theme colours, reads the list back
 * as variants and works out each contrast from the relative luminance of the two. The values are
 * read from Theme itself, so a changed colour is checked without touching the test.
 */
#include "UiFixture.h"

#include <QColor>

#include <cmath>

namespace kelvane {
namespace {

double luminance(const QColor& colour)
{
    // Undoes the sRGB gamma before the channels are weighted: a channel of 0.5 counts as about
    // 0.214.
    const auto channel = [](double value) {
        return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) + 0.0722 * channel(colour.blueF());
}

// Sorts by luminance, so the order of the arguments does not matter. Black and white give 1.05 /
// 0.05 = 21, two equal colours give 1.
double contrast(const QColor& a, const QColor& b)
{
    const double lighter = std::max(luminance(a), luminance(b));
    const double darker = std::min(luminance(a), luminance(b));
    return (lighter + 0.05) / (darker + 0.05);
}

using ThemeColours = UiFixture;

// Every pairing of text and surface that the controls and screens use reads at AA (4.5:1).
TEST_F(ThemeColours, KeepTextReadable)
{
    QQuickItem* item = load(R"(
        Item {
            property var pairs: [
                ["text on surface", Theme.text, Theme.surface],
                ["text on window", Theme.text, Theme.window],
                ["text on sunken surface", Theme.text, Theme.surfaceSunken],
                ["text on selected row", Theme.text, Theme.selectedRow],
                ["text on section header", Theme.text, Theme.sectionHeader],
                ["secondary on surface", Theme.textSecondary, Theme.surface],
                ["secondary on window", Theme.textSecondary, Theme.window],
                ["secondary on section header", Theme.textSecondary, Theme.sectionHeader],
                ["secondary on selected row", Theme.textSecondary, Theme.selectedRow],
                ["accent on surface", Theme.accent, Theme.surface],
                ["accent on window", Theme.accent, Theme.window],
                ["on accent", Theme.textOnAccent, Theme.accent],
                ["on pressed accent", Theme.textOnAccent, Theme.accentPressed],
                ["on danger", Theme.textOnAccent, Theme.danger],
                ["notice", Theme.textOnDark, Theme.notice]
            ]
        })");
    ASSERT_TRUE(item);
    const QVariantList pairs = item->property("pairs").toList();
    // A property that cannot be read gives an empty list, and the loop would then pass without
    // checking anything. The number has to follow the list above.
    ASSERT_EQ(pairs.size(), 15);
    for (const QVariant& pair : pairs) {
        const QVariantList entry = pair.toList();
        const double ratio = contrast(entry[1].value<QColor>(), entry[2].value<QColor>());
        EXPECT_GE(ratio, 4.5) << entry[0].toString().toStdString() << ": " << ratio;
    }
}

} // namespace
} // namespace kelvane
