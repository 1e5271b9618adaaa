/*
 * Opens the approval, check-in and attachments dialogs on their real layouts and drives them with
 * taps and key strokes. Callbacks write into locals of the test, so a choice can be followed from
 * the page to the caller. Results come back by three routes: bar actions the tests trigger
 * directly, the dialogs' own getters, and the callback for a tapped row. The dialogs are locals
 * that the loaded page refers to as its view, so each test ends by unloading the content while its
 * dialog still exists.
 */
#include "UiFixture.h"
#include "base/texts/LocaleResourceBundleLocator.h"
#include "presenters/editing/GlobalEditorPresenter.h"
#include "support/Printers.h"
#include "ui/dialogs/ApproveRejectDialog.h"
#include "ui/dialogs/AttachmentsListDialog.h"
#include "ui/dialogs/CheckInDialog.h"

#include <QTest>

namespace kelvane {
namespace {

class ItemDialogs : public UiFixture
{
protected:
    // The dialog itself becomes the page's view property. The second size is 40 lower than the
    // first: the default 360 x 420 gives 360 x 380.
    QQuickItem* show(ScreenView& dialog, QSize size = {360, 420})
    {
        return loadLayout(dialog.layoutUrl(), {{u"view"_qs, QVariant::fromValue(&dialog)}}, size,
                          QSizeF(size.width(), size.height() - 40));
    }
    QQuickItem* inPage(const char* name) const { return findBelow(view.contentItem(), QLatin1String(name)); }
    void type(const QString& text) { typeInto(text); }
};

TEST_F(ItemDialogs, TheApprovalDialogOpensOnTheItemsStatusAndHandsBackTheChoice)
{
    // Empty until the callback runs, which tells "no answer" apart from an answer with status 0.
    std::optional<std::pair<int, QString>> answer;
    int closed = 0;
    ApproveRejectDialog dialog;
    dialog.setCloseCallBack([&] { ++closed; });
    dialog.setCallBack([&](int status, const QString& comment) { answer = {status, comment}; });
    dialog.setComment(u"Check the dates"_qs);
    dialog.setOptions(GlobalEditorPresenter::getInstance().getApproveRejectOptions());
    dialog.setItemStatus(2);
    show(dialog);
    EXPECT_EQ(inPage("popOverImg")->property("text").toString(), localized(u"approveRejectDialog.options.Pending"_qs));
    EXPECT_EQ(inPage("approveCommentText")->property("text").toString(), u"Check the dates"_qs);
    shoot(u"approve-dialog"_qs);

    tap(inPage("popOverImg"));
    tap(inPage("popOverRow_1"));
    tap(inPage("approveCommentText"));
    // Ctrl+End puts the cursor behind the existing comment. Typing then appends, which the
    // expected "Check the dates & <ok>" relies on; the tap alone may leave the cursor anywhere in
    // the text.
    QTest::keyClick(&view, Qt::Key_End, Qt::ControlModifier);
    type(u" & <ok>"_qs);
    dialog.actionContent().first()->trigger();
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->first, 1);
    EXPECT_EQ(answer->second, u"Check the dates & <ok>"_qs);
    EXPECT_EQ(closed, 1);
    // What it was opened with stays readable.
    EXPECT_EQ(dialog.itemStatus(), 2);
    EXPECT_EQ(dialog.comment(), u"Check the dates"_qs);
    unloadContent();
}

TEST_F(ItemDialogs, SaveWaitsForAStatusWhenTheItemsMatchesNone)
{
    bool answered = false;
    ApproveRejectDialog dialog;
    dialog.setCallBack([&](int, const QString&) { answered = true; });
    dialog.setOptions(GlobalEditorPresenter::getInstance().getApproveRejectOptions());
    // Status 3 matches none of the offered options, so the button shows an empty text and saving
    // stays disabled until a row is picked.
    dialog.setItemStatus(3);
    show(dialog);
    EXPECT_EQ(inPage("popOverImg")->property("text").toString(), QString());
    BarAction* save = dialog.actionContent().first();
    EXPECT_FALSE(save->isEnabled());
    save->trigger();
    EXPECT_FALSE(answered);
    tap(inPage("popOverImg"));
    tap(inPage("popOverRow_0"));
    EXPECT_TRUE(save->isEnabled());
    save->trigger();
    EXPECT_TRUE(answered);
    unloadContent();
}

TEST_F(ItemDialogs, TheCheckInDialogTakesTheCommentAndTheChoice)
{
    int closed = 0;
    CheckInDialog dialog([&] { ++closed; });
    show(dialog);
    EXPECT_FALSE(dialog.keepCheckOut());
    tap(inPage("keepCheckOut"));
    tap(inPage("checkInCommentText"));
    type(u"Reviewed \"v2\""_qs);
    EXPECT_TRUE(dialog.keepCheckOut());
    EXPECT_EQ(dialog.comment(), u"Reviewed \"v2\""_qs);
    shoot(u"checkin-dialog"_qs);
    dialog.navigationContent().first()->trigger();
    EXPECT_EQ(closed, 1);
    unloadContent();
}

TEST_F(ItemDialogs, TheAttachmentsListHandsOnTheTappedRowAndStays)
{
    int closed = 0;
    AttachmentsListDialog dialog([&] { ++closed; });
    dialog.setTitle(u"Attachments"_qs);
    dialog.setAttachments({{u"notes.txt"_qs, 1}, {u"plan & budget.xlsx"_qs, 2}});
    QStringList tapped;
    QObject* anchor = nullptr;
    dialog.setAttachmentClickedCallback([&](const SelectItem& row, QObject* at) {
        tapped << row.label;
        anchor = at;
    });
    show(dialog);
    EXPECT_TRUE(dialog.navigationContent().isEmpty()) << "no back control";
    tap(inPage("attachmentRow_1"));
    EXPECT_EQ(tapped, QStringList{u"plan & budget.xlsx"_qs});
    EXPECT_EQ(anchor, inPage("attachmentRow_1"));
    // With two rows in the list, the point (100, 300) lies in the empty space beneath them.
    tap(inPage("attachmentsList"), QPointF(100, 300));
    EXPECT_EQ(tapped.size(), 1) << "below the rows nothing happens";
    EXPECT_EQ(closed, 0);
    dialog.actionContent().first()->trigger();
    EXPECT_EQ(closed, 1);
    unloadContent();
}

} // namespace
} // namespace kelvane
