/*
 * Opens the tablet's dialogs one after another in a single TabletMainView and compares the size of
 * the frame around each with a table. A row pairs a function that makes the dialog with the
 * content sizes expected on a stage of 1024 x 768 and of 768 x 1024. The test sizes the stage
 * first, runs through the table, then turns the stage and runs through it again. The frame is
 * taken from the frameOpened signal, so it is the one that the window announced.
 */
#include "presenters/dialogs/ISiteEditorView.h"
#include "presenters/documents/IAttachmentsView.h"
#include "presenters/editing/IItemOperationDialogs.h"
#include "presenters/files/ILocalFilesListView.h"
#include "presenters/settings/IAboutUsView.h"
#include "presenters/settings/IGlobalSettingsView.h"
#include "presenters/settings/IListDetailsDialog.h"
#include "shell/BackButtonManager.h"
#include "support/TestScope.h"
#include "ui/dialogs/ModalView.h"
#include "ui/windows/TabletMainView.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace kelvane {
namespace {

struct DialogSize
{
    const char* name;
    std::function<QObject*(TabletMainView&)> make;
    // Content size in whole pixels, with fractions cut off: 55 % of 1024 is 563.2, so 563, and 70
    // % of 768 is 537.6, so 537. Turned to portrait, the same shares give 422 x 716.
    QSize landscape;
    QSize portrait;
};

// The size table of the dialogs on a tablet of 1024 x 768: small is 35 % of the width or 30 % of the height,
// medium 55 % or 70 %, large 90 % of the height.
const DialogSize sizes[] = {
    {"global settings",
     [](TabletMainView& w) { return dynamic_cast<QObject*>(w.createGlobalSettings()); },
     {563, 537},
     {422, 716}},
    {"list settings",
     [](TabletMainView& w) { return dynamic_cast<QObject*>(w.createListSettingsDialog()); },
     {563, 537},
     {422, 716}},
    {"local file picker",
     [](TabletMainView& w) { return dynamic_cast<QObject*>(w.createSelectLocalFileDialog()); },
     {563, 537},
     {422, 716}},
    {"about",
     [](TabletMainView& w) { return dynamic_cast<QObject*>(w.createAboutUsDialog()); },
     {563, 537},
     {422, 716}},
    {"site editor",
     [](TabletMainView& w) { return dynamic_cast<QObject*>(w.createSiteEditorDialog()); },
     {563, 691},
     {422, 921}},
    {"attachments list",
     [](TabletMainView& w) { return dynamic_cast<QObject*>(w.createAttachmentListDialog()); },
     {563, 230},
     {422, 307}},
    {"check-in",
     [](TabletMainView& w) { return dynamic_cast<QObject*>(w.createCheckInDialog()); },
     {358, 537},
     {268, 716}},
    {"approve or reject",
     [](TabletMainView& w) {
         return dynamic_cast<QObject*>(w.createApproveRejectDialog(2, {}, [](int, const QString&) {}));
     },
     {563, 537},
     {422, 716}},
};

TEST(TabletDialogs, EachDialogOpensInTheSizeOfItsKinds)
{
    TestScope scope;
    BackButtonManager backKeys;
    TabletMainView window(backKeys, 160);
    QSignalSpy opened(&window, &MainViewCommons::frameOpened);
    for (const bool landscape : {true, false}) {
        window.stageResized(landscape ? 1024 : 768, landscape ? 768 : 1024);
        for (const DialogSize& size : sizes) {
            SCOPED_TRACE(std::string(size.name) + (landscape ? " in landscape" : " in portrait"));
            // The spy keeps adding up: without this the count would be 2 at the second dialog, and
            // first() would still give the first one's frame.
            opened.clear();
            window.showDialog(size.make(window));
            ASSERT_EQ(opened.count(), 1);
            const auto* frame = opened.first().first().value<ModalView*>();
            EXPECT_EQ(QSize(frame->contentWidth(), frame->contentHeight()), landscape ? size.landscape : size.portrait);
            EXPECT_FALSE(frame->fullScreen());
            // The window is shared by all the openings, so each dialog is closed before the next
            // is shown.
            window.hideDialog();
        }
    }
}

} // namespace
} // namespace kelvane
