/*
 * Drives a view of two items and a paging row through presses, moves, releases and taps on a test
 * clock, then checks what reaches the presenter. VisualizationBase turns the gestures into calls
 * on the recorder; on a hold the recorder hands two options back through showOptions, and the view
 * emits optionsRequested. Release and tap are separate calls here, so a swallowed tap shows as an
 * entry absent from calls.
 */
#include "support/TestScope.h"
#include "ui/screens/ShowItemView.h"
#include "ui/visualizations/VisualizationBase.h"

#include <QSignalSpy>

#include <gmock/gmock.h>

using namespace std::chrono_literals;

namespace kelvane {
namespace {

/// Records what the view hands on, and answers a hold with two options.
class RecordingPresenter : public VisualizationPresenterBase
{
public:
    RecordingPresenter()
        : VisualizationPresenterBase(nullptr, nullptr, nullptr)
    {}

    void setData(const KelvaneItems&, bool, bool) override {}
    void render(const KelvaneItemPtr&, AbstractItemRenderer&) override {}
    void showOptionsPopup(const QList<DialogOption>& options) override { showOptions(options); }

    void onListItemSelected(const KelvaneItemPtr& item) override { calls << u"open "_qs + *item->title; }
    void onNextItemsClicked() override { calls << u"next"_qs; }
    void onItemImageClicked(const KelvaneItemPtr& item) override { calls << u"image "_qs + *item->title; }
    void onShowEditOptionsPopOver(const KelvaneItemPtr& item) override
    {
        calls << u"hold "_qs + *item->title;
        showOptionsPopup({{u"Edit"_qs, u"edit"_qs}, {u"Delete"_qs, u"delete"_qs}});
    }
    void editPopupCallBack(const DialogOption& option, const KelvaneItemPtr& item) override
    {
        calls << option.value + u' ' + *item->title;
    }

    // Must be set before a hold, since calling an empty std::function throws; TwoRows sets it in
    // its constructor.
    std::function<void(const QList<DialogOption>&)> showOptions;
    QStringList calls;
};

/// Two item rows and the paging row.
class TwoRows : public VisualizationBase
{
public:
    TwoRows()
    {
        for (const char* title : {"A", "B"}) {
            items.append(std::make_shared<KelvaneItem>());
            items.last()->title = QString::fromLatin1(title);
        }
        recorder.showOptions = [this](const QList<DialogOption>& options) { showOptionsPopupBase(options); };
    }

    RecordingPresenter recorder;
    KelvaneItems items;

protected:
    VisualizationPresenterBase* presenter() const override { return const_cast<RecordingPresenter*>(&recorder); }
    // QList::value returns a null pointer for a row outside the list, so rows 2 and 7 have no
    // item.
    KelvaneItemPtr itemAt(int row) const override { return items.value(row); }
    bool isPagingRow(int row) const override { return row == 2; }
    QString layoutFile() const override { return {}; }
};

class VisualizationTest : public testing::Test
{
protected:
    // Members are built in this order and destroyed in reverse: scope outlives the view, and the
    // spy needs a view to connect to.
    TestScope scope;
    TwoRows view;
    QSignalSpy opened{&view, &VisualizationBase::optionsRequested};
};

TEST_F(VisualizationTest, AHoldOpensTheRowsMenuAndItsReleaseOpensNothing)
{
    view.press(1, 10, 10);
    scope.clock().advance(1499ms);
    EXPECT_EQ(opened.count(), 0);
    // The hold fires at exactly 1500 ms.
    scope.clock().advance(1ms);
    ASSERT_EQ(opened.count(), 1);
    EXPECT_EQ(opened.first().at(1).toInt(), 1);
    EXPECT_EQ(opened.first().at(0).toList().size(), 2);
    EXPECT_FALSE(view.scrollEnabled()) << "the rows stand still under the menu";
    view.release();
    view.tap(1);
    EXPECT_EQ(view.recorder.calls, QStringList{u"hold B"_qs});

    // Index 1 is the second option, Delete, and it applies to row B, the row held, although the
    // press has already ended.
    view.optionChosen(1);
    EXPECT_EQ(view.recorder.calls.last(), u"delete B"_qs);
    EXPECT_TRUE(view.scrollEnabled());
    view.tap(0);
    EXPECT_EQ(view.recorder.calls.last(), u"open A"_qs) << "the next tap acts again";
}

TEST_F(VisualizationTest, AMoveOfMoreThanThirtyPixelsIsScrolling)
{
    view.press(0, 100, 100);
    // 18 across and 24 down give sqrt(324 + 576) = 30, which still counts as holding.
    view.move(118, 124); // 30 pixels away
    scope.clock().advance(1500ms);
    EXPECT_EQ(opened.count(), 1);
    // Distance counts from the press point: the last move alone covers only about 19 pixels.
    view.move(100, 131); // 31: closes the menu
    EXPECT_TRUE(view.scrollEnabled());
    view.popOverClosed();

    view.press(0, 100, 100);
    view.move(100, 131);
    scope.clock().advance(1500ms);
    EXPECT_EQ(opened.count(), 1) << "a drag cancels the hold";
    view.release();
    view.tap(0);
    EXPECT_EQ(view.recorder.calls.last(), u"open A"_qs);
}

TEST_F(VisualizationTest, TapsOpenRowsIconsAndTheNextPage)
{
    view.press(2, 0, 0);
    scope.clock().advance(1500ms);
    EXPECT_EQ(opened.count(), 0) << "the paging row has no menu";
    view.release();
    // A long press that opened no menu leaves the following tap working.
    view.tap(2);
    view.tapImage(0);
    view.press(0, 0, 0);
    scope.clock().advance(200ms);
    view.release();
    view.tap(0);
    // Row 7 has no item, so this tap must add nothing to calls.
    view.tap(7);
    EXPECT_EQ(view.recorder.calls, (QStringList{u"next"_qs, u"image A"_qs, u"open A"_qs}));
}

} // namespace
} // namespace kelvane
