// The controller's flows of documents, addresses, pickers and the password change, with a recording window.

#include "RecordingWindow.h"
#include "base/texts/LocaleResourceBundleLocator.h"
#include "domain/enums/KelvaneListTemplateEnum.h"
#include "presenters/files/LocalFilesListPresenter.h"
#include "presenters/files/SharedFiles.h"
#include "presenters/pwd/PasswordPresenter.h"
#include "shell/AppController.h"
#include "store/key/EncryptionKeyManager.h"
#include "store/sql/SqlConnection.h"
#include "support/FileBytes.h"
#include "support/TestScope.h"

#include <gmock/gmock.h>

namespace kelvane {
namespace {

using namespace KelvaneListTemplateEnum;

// Runs a real AppController against a window that records dialogs and questions. The tests act
// through direct calls or through events on the controller's bus, then read what the window
// collected.
class ControllerFlowsTest : public ::testing::Test
{
protected:
    // The list is described by its title and template number alone, and that number tells links
    // from wiki pages in the tests below. The values are copied so that a title can be added
    // without touching the caller's set.
    KelvaneItemPtr itemOf(int listTemplate, const Attributes& values)
    {
        auto list = std::make_shared<KelvaneList>(std::make_shared<Attributes>(
            Attributes{{u"Title"_qs, u"List"_qs}, {u"ServerTemplate"_qs, QString::number(listTemplate)}}));
        Attributes attributes = values;
        attributes.insert(u"ows_Title"_qs, u"Entry"_qs);
        return std::make_shared<KelvaneItem>(std::make_shared<Attributes>(attributes), list);
    }
    // Null means either that no dialog is open or that the latest one is not a viewer, so a single
    // check covers both.
    RecordingViewer* viewer() const
    {
        return window.dialogs.empty() ? nullptr : dynamic_cast<RecordingViewer*>(window.dialogs.back());
    }

    // Members are destroyed in reverse order: the controller holds a reference to the window and
    // must go first, and the scope has to outlast them both.
    TestScope scope;
    RecordingWindow window;
    AppController controller{window};
};

TEST_F(ControllerFlowsTest, LinksAndWikiPagesGoToTheViewerAsTheyAre)
{
    controller.onAttachmentClicked(
        itemOf(ListTemplateLinks, {{u"ows_URL"_qs, u"https://example.test/a?b=1, A page"_qs}}), std::nullopt,
        &controller);
    ASSERT_TRUE(viewer()) << "a link opens in the viewer, even with an anchor";
    // Kinds are compared by address, so this holds only for the one shared URL object and not for
    // an equal copy.
    EXPECT_EQ(viewer()->kind, &AttachmentTypeEnum::URL);
    // The field holds the address and its description in one string, parted by a comma and a
    // space; ", A page" is cut off here. In the next link the comma in "first,second" has no space
    // after it and stays.
    EXPECT_EQ(viewer()->url, u"https://example.test/a?b=1"_qs);
    controller.onAttachmentClicked(
        itemOf(ListTemplateLinks, {{u"ows_URL"_qs, u"http://host/first,second, Comma link"_qs}}), std::nullopt);
    EXPECT_EQ(viewer()->url, u"http://host/first,second"_qs) << "a comma inside the address stays in it";

    controller.onAttachmentClicked(itemOf(ListTemplateWikiPageLibrary, {{u"ows_WikiField"_qs, u"<p>Wiki</p>"_qs}}),
                                   std::nullopt);
    EXPECT_EQ(viewer()->kind, &AttachmentTypeEnum::HTMLCONTENT);
    // For a wiki page the viewer's url carries the HTML itself and not an address.
    EXPECT_EQ(viewer()->url, u"<p>Wiki</p>"_qs);

    // An address from a server that is not on the web gets no viewer.
    const std::size_t shown = window.dialogs.size();
    // One link has a description and two have none, so the scheme is judged in both forms of the
    // field.
    for (const QString& link :
         {u"file:///etc/passwd, Passwords"_qs, u"javascript:alert(1)"_qs, u"mailto:a@example.test"_qs}) {
        controller.onAttachmentClicked(itemOf(ListTemplateLinks, {{u"ows_URL"_qs, link}}), std::nullopt);
        ASSERT_TRUE(window.last(u"alert"_qs));
        EXPECT_EQ(window.last(u"alert"_qs)->title, localized(u"unsafeAddress.title"_qs));
    }
    // The count was taken before the loop, so an equal size shows that none of the three links
    // opened a dialog.
    EXPECT_EQ(window.dialogs.size(), shown);
}

TEST_F(ControllerFlowsTest, ThePickersHandTheChosenFileToTheCallerAlone)
{
    // A list rather than a single value, so that a file handed over twice would be noticed.
    std::vector<QFileInfo> chosen;
    const auto pick = [&](const QFileInfo& file) { chosen.push_back(file); };
    controller.eventBus().dispatchEvent(AppEvent::showFileChooser(pick, u"docx"_qs));
    // Fatal on purpose: back() on an empty container is undefined.
    ASSERT_EQ(window.dialogs.size(), 1u);
    auto* list = dynamic_cast<RecordingFileList*>(window.dialogs.back());
    EXPECT_TRUE(list->rows.isEmpty()) << "no shared folder yet";
    EXPECT_EQ(list->title, localized(u"sdCard"_qs));
    // Cleared by hand after each look, so that the check for an empty window at the end speaks of
    // the last picker alone.
    window.dialogs.clear();

    writeBytes(SharedFiles::folder() + u"/plan.docx"_qs, "plan");
    writeBytes(SharedFiles::folder() + u"/plan.txt"_qs, "plan");
    // Neither folders, hidden files nor the host's port file are anything to attach.
    writeBytes(SharedFiles::folder() + u"/.hidden.docx"_qs, "hidden");
    writeBytes(SharedFiles::folder() + u"/bridge.data"_qs, "port");
    // The folder bears the wanted extension, so the name alone would not keep it out of the docx
    // picker further down.
    QDir(SharedFiles::folder()).mkpath(u"drafts.docx"_qs);
    // Without an extension only the general rules apply: of the five entries now in the folder,
    // the two plan files remain.
    controller.eventBus().dispatchEvent(AppEvent::showFileChooser(pick, std::nullopt));
    list = dynamic_cast<RecordingFileList*>(window.dialogs.back());
    QStringList offered;
    for (const auto& row : list->rows)
        offered.append(row.fileName());
    // Sorted so that the check does not depend on the order in which the picker lists files.
    offered.sort();
    EXPECT_EQ(offered, (QStringList{u"plan.docx"_qs, u"plan.txt"_qs}));
    window.dialogs.clear();

    controller.eventBus().dispatchEvent(AppEvent::showFileChooser(pick, u"docx"_qs));
    list = dynamic_cast<RecordingFileList*>(window.dialogs.back());
    // With the filter, plan.txt drops out as well, and the hidden file and the folder stay out
    // although both end in docx.
    ASSERT_EQ(list->rows.size(), 1);
    list->presenter->onItemSelected(list->rows.first(), list);
    ASSERT_EQ(chosen.size(), 1u);
    EXPECT_EQ(chosen.front().fileName(), u"plan.docx"_qs);
    EXPECT_TRUE(window.dialogs.empty()) << "the picker closed after handing the file over";
    EXPECT_TRUE(window.asked.empty()) << "no file options";
}

// The same empty entries are confirmed twice, first with the store locked and then with it free.
// Only the lock differs, so the error alert in the first run can be put down to the failed
// re-keying.
TEST_F(ControllerFlowsTest, AFailedReKeyingIsReportedAndNothingElse)
{
    controller.dataManager().dataStorageInitialize(std::nullopt);
    // No password yet: the set page, left empty, which keeps the store unprotected and says so.
    const auto change = [&](std::function<void()> onClose) {
        controller.eventBus().dispatchEvent(AppEvent::changePassword());
        ScriptedPasswordView& view = *window.passwordViews.back();
        EXPECT_EQ(view.page, u"set"_qs);
        // The hook must be in place before the OK click, since the page closes during that click.
        view.onClose = std::move(onClose);
        view.presenter->onOkButtonClicked();
        EXPECT_TRUE(view.closed);
    };
    // Once the entries are accepted, another connection takes hold of the store, so that it cannot be encrypted anew.
    std::unique_ptr<SqlConnection> other;
    // The connection is declared outside the lambda because its lock has to last after the hook
    // returns, while the controller tries to encrypt the store.
    change([&] {
        // The store was initialised without a password, so the key is asked for without one too.
        const auto key = EncryptionKeyManager::instance().getEncryptionKey(std::nullopt);
        other = SqlConnection::open(scope.path(u"storage/Database30.sqlite3"_qs), *key, SqlConnection::Mode::Existing);
        // SQLite grants an exclusive transaction to one connection at a time, and other
        // connections cannot write until it ends.
        other->execute(u"BEGIN EXCLUSIVE"_qs);
    });
    // The whole list is compared, so a success message after the error would fail the test.
    ASSERT_EQ(window.kinds(), QStringList{u"alert"_qs});
    EXPECT_EQ(window.asked.back().title, localized(u"errorPopupTitle"_qs));
    // The lock has to be released before the second run, which would otherwise fail like the
    // first.
    other->execute(u"ROLLBACK"_qs);
    other.reset();

    // Earlier questions are dropped so that the next comparison sees the second run only.
    window.asked.clear();
    change({});
    ASSERT_EQ(window.kinds(), QStringList{u"alert"_qs});
    EXPECT_EQ(window.asked.back().title, localized(u"emptyPasswordSupplied.title"_qs));
}

} // namespace
} // namespace kelvane
