/*
 * Taps rows of a NavigationList and follows its selectedIndex and the indexes it reports. A tap
 * selects the row and reports it, and the selection clears itself after 1000 ms. Time passes only
 * through the test's clock, so the tests can stop right before and right at that limit.
 */
#include "UiFixture.h"

namespace kelvane {
namespace {

using namespace std::chrono_literals;

class NavigationListTaps : public UiFixture
{
protected:
    QQuickItem* list = nullptr;

    void SetUp() override
    {
        // The handler collects each reported index in a property of the list, which lets the tests
        // check order and repeats as well as the last value.
        list = load(R"(
            NavigationList {
                property var reported: []
                accessibleName: "Rows"
                model: ["First", "Second", "Third"]
                onUserSelectionChanged: index => reported = reported.concat([index])
                delegate: ItemDelegate {
                    required property string modelData
                    required property int index
                    objectName: "row" + index
                    width: ListView.view.width
                    height: Theme.rowHeight
                    text: modelData
                    highlighted: ListView.view.selectedIndex === index
                    onClicked: ListView.view.selectRow(index)
                }
            })");
        ASSERT_TRUE(list);
    }

    void tapRow(int index) { tap(find(QByteArray("row" + QByteArray::number(index)).constData())); }
    QVariantList reported() const { return list->property("reported").toList(); }
    int selected() const { return list->property("selectedIndex").toInt(); }
};

TEST_F(NavigationListTaps, ReportATapOnceWhileTheRowIsHighlighted)
{
    tapRow(1);
    EXPECT_EQ(selected(), 1);
    // Halfway through the 1000 ms, so the second tap meets a row that is still selected and must
    // neither report nor prolong the highlight.
    scope.clock().advance(500ms);
    tapRow(1);
    EXPECT_EQ(reported(), QVariantList({1}));

    // The highlight goes 1000 ms after the first tap, without a report; then the row counts again.
    scope.clock().advance(500ms);
    EXPECT_EQ(selected(), -1);
    EXPECT_EQ(reported(), QVariantList({1}));
    tapRow(1);
    EXPECT_EQ(reported(), QVariantList({1, 1}));
    EXPECT_EQ(selected(), 1);
}

TEST_F(NavigationListTaps, RestartTheClearingForAnotherRow)
{
    tapRow(0);
    scope.clock().advance(500ms);
    tapRow(2);
    EXPECT_EQ(reported(), QVariantList({0, 2}));

    // Now 1499 ms after the first tap but 999 ms after the second: row 2 is still selected, so its
    // tap began a new period.
    scope.clock().advance(999ms);
    EXPECT_EQ(selected(), 2);
    scope.clock().advance(1ms);
    EXPECT_EQ(selected(), -1);
    EXPECT_EQ(reported(), QVariantList({0, 2}));
}

} // namespace
} // namespace kelvane
