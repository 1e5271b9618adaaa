// Opening a document in another program through a copy in the shared folder.

#include "shell/files/FilesController.h"

#include "RecordingWindow.h"
#include "base/texts/LocaleResourceBundleLocator.h"
#include "domain/settings/GlobalSettingsManager.h"
#include "presenters/files/SharedFiles.h"
#include "shell/files/FileManagement.h"
#include "support/FileBytes.h"
#include "support/TestScope.h"

#include <QDir>
#include <QFile>
#include <QUrl>

#include <gmock/gmock.h>

namespace kelvane {
namespace {

/// A seam whose host reports a failure code later.
struct FailingHost : IFileManagment
{
    bool fileSupported(const std::optional<QFileInfo>&) const override { return true; }
    void openIn(const QFileInfo& file, Callback<int> onError) override
    {
        opened << file.absoluteFilePath();
        // The code is handed over before openIn returns. The controller is expected to turn 1002
        // into the text under `openFileError.hostCode.1002`.
        onError(1002);
    }
    QFileInfo resolvePath(const QString& name) const override { return QFileInfo(SharedFiles::folder() + u'/' + name); }
    QStringList opened;
};

// Each test starts from a source document inside the scope's storage. It scripts the window's
// answers, calls open(), and then compares the copy in the shared folder, the questions asked and
// the addresses opened.
class FilesControllerTest : public testing::Test
{
protected:
    // The constructor's body runs after the member initialisers, so `scope` and `source` are ready
    // when the document is written.
    FilesControllerTest() { writeBytes(source, "the document"); }

    QString shared(const QString& name) const { return SharedFiles::folder() + u'/' + name; }
    // Passes the document as a file URL. The test with the failing host passes a plain path, and
    // openFile takes both.
    void open() { controller.openFile(QUrl::fromLocalFile(source).toString()); }

    // Declared first, because the source's path is derived from it, and therefore destroyed last.
    TestScope scope;
    QString source = scope.path(u"storage/Data/1/list/abc/1/report.docx"_qs);
    RecordingWindow window;
    // The lambda stands for the system's handler and only records the address. The controller
    // works on this very object, so a test can assign a new FileManagement to it and change what
    // opening does.
    FileManagement files{[this](const QUrl& url) { return window.openUrl(url); }};
    FilesController controller{window, files};
};

TEST_F(FilesControllerTest, CopiesIntoTheSharedFolderOpensTheCopyAndCanDeleteIt)
{
    // The alert's callback receives the label of the pressed button, so the answer has to be the
    // localized text itself.
    window.buttonAnswers.push_back(localized(u"openInDialogAlert.delete"_qs));
    open();
    ASSERT_EQ(window.openedUrls.size(), 1u) << "without the host, the system's handler gets the copy";
    EXPECT_EQ(window.openedUrls.front(), QUrl::fromLocalFile(shared(u"report.docx"_qs)));
    ASSERT_EQ(window.kinds(), QStringList{u"buttons"_qs});
    EXPECT_EQ(
        window.asked.front().extra,
        (QStringList{localized(u"openInDialogAlert.delete"_qs), localized(u"openInDialogAlert.dontShowMeAgain"_qs)}));
    EXPECT_FALSE(QFileInfo::exists(shared(u"report.docx"_qs))) << "the delete button deleted the copy";
    EXPECT_EQ(readBytes(source), "the document");

    // Again, now that the copy is there unchanged: no question, copied and opened again.
    window.asked.clear();
    open();
    // Cleared once more so that the check below covers only the second of these two opens, the one
    // that finds an identical copy. No button answer is left by now, so the after-open question
    // stays unanswered and neither copy is deleted.
    window.asked.clear();
    open();
    EXPECT_EQ(window.kinds(), QStringList{u"buttons"_qs});
    // One open from the first part and two from this one.
    EXPECT_EQ(window.openedUrls.size(), 3u);
    EXPECT_EQ(readBytes(shared(u"report.docx"_qs)), "the document");
}

TEST_F(FilesControllerTest, AChangedCopyIsReplacedOnlyAfterTheQuestionOrKeptUnderAnotherName)
{
    writeBytes(shared(u"report.docx"_qs), "changed elsewhere");

    // OK replaces it.
    window.okCancelAnswers = {true};
    open();
    // The question about the changed copy comes before anything is copied, the after-open question
    // once the copy is opened.
    EXPECT_EQ(window.kinds(), (QStringList{u"okCancel"_qs, u"buttons"_qs}));
    EXPECT_EQ(window.asked.front().message, localized(u"fileModifiedDialog.message"_qs, {u"report.docx"_qs}));
    EXPECT_EQ(readBytes(shared(u"report.docx"_qs)), "the document");

    // Cancel asks for another name, preset to the document's; the base name gets the extension back, which names
    // the changed copy again: that is asked about too, and Cancel returns to the name.
    writeBytes(shared(u"report.docx"_qs), "changed elsewhere");
    window.asked.clear();
    window.okCancelAnswers = {false, false, false};
    window.promptAnswers = {u"report"_qs, u"  minutes "_qs};
    window.openedUrls.clear();
    open();
    // Traced: Cancel keeps the changed report.docx; "report" becomes report.docx, which is still
    // the changed copy, so it is asked about and declined again; "  minutes " is trimmed and
    // becomes minutes.docx. That name is free, so it is copied without a question, and the
    // after-open question follows.
    EXPECT_EQ(window.kinds(), (QStringList{u"okCancel"_qs, u"prompt"_qs, u"okCancel"_qs, u"prompt"_qs, u"buttons"_qs}));
    EXPECT_EQ(window.asked.at(1).extra, QStringList{u"report.docx"_qs});
    EXPECT_EQ(readBytes(shared(u"report.docx"_qs)), "changed elsewhere") << "declined twice, never replaced";
    EXPECT_EQ(readBytes(shared(u"minutes.docx"_qs)), "the document");
    ASSERT_EQ(window.openedUrls.size(), 1u);
    EXPECT_EQ(window.openedUrls.front(), QUrl::fromLocalFile(shared(u"minutes.docx"_qs)));
}

TEST_F(FilesControllerTest, TheRenamePromptRefusesTheSameNameBlankEntriesAndPaths)
{
    writeBytes(shared(u"report.docx"_qs), "changed elsewhere");
    const QString outside = scope.path(u"documents/escaped.docx"_qs);

    // `entries` are the answers to the prompts, and `kinds` lists what the window is asked after
    // the first question about the changed copy.
    struct Case
    {
        const char* name;
        std::deque<std::optional<QString>> entries;
        QStringList kinds;
    };
    const std::vector<Case> cases{
        {"the same name asks again, with a note", {u"report.docx"_qs, std::nullopt}, {u"prompt"_qs, u"prompt"_qs}},
        {"a blank entry ends it", {u"   "_qs}, {u"prompt"_qs}},
        {"Cancel ends it", {std::nullopt}, {u"prompt"_qs}},
        {"a path out of the folder is refused", {u"../escaped"_qs}, {u"prompt"_qs, u"alert"_qs}},
        {"a sub-folder is refused", {u"sub/report"_qs}, {u"prompt"_qs, u"alert"_qs}},
        {"the folder itself is refused", {u".."_qs}, {u"prompt"_qs, u"alert"_qs}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        window.asked.clear();
        // The answers are set anew in each round. As no case replaces the changed copy, every
        // round begins with the same OK/Cancel question, and this one Cancel leads to the prompt.
        window.okCancelAnswers = {false};
        window.promptAnswers = c.entries;
        open();
        QStringList expected{u"okCancel"_qs};
        expected << c.kinds;
        EXPECT_EQ(window.kinds(), expected);
        // The list is not cleared between the rounds, so it must stay empty through all of them.
        EXPECT_TRUE(window.openedUrls.empty());
    }
    // The newest prompt is the one of the last case, a first prompt, so it must not carry the note
    // about the same name.
    EXPECT_FALSE(window.last(u"prompt"_qs)->message.contains(localized(u"saveInSharedFolderForOpen.sameName"_qs)));
    EXPECT_FALSE(QFileInfo::exists(outside));
    // The refusal has to come before a folder is made for the name.
    EXPECT_FALSE(QFileInfo::exists(shared(u"sub"_qs)));
    EXPECT_EQ(readBytes(shared(u"report.docx"_qs)), "changed elsewhere");

    window.asked.clear();
    window.okCancelAnswers = {false};
    window.promptAnswers = {u"report.docx"_qs, std::nullopt};
    open();
    // Index 0 is the OK/Cancel question, 1 the first prompt, and 2 the prompt repeated after the
    // same name was entered.
    EXPECT_TRUE(window.asked.at(2).message.contains(localized(u"saveInSharedFolderForOpen.sameName"_qs)));
}

TEST_F(FilesControllerTest, AFailedCopyKeepsTheOldCopyAndOpensNothing)
{
    writeBytes(shared(u"report.docx"_qs), "changed elsewhere");
    // With the source gone the copying fails only after OK was pressed. The old copy must
    // therefore not be given up before the new one is complete.
    QFile::remove(source);
    window.okCancelAnswers = {true};
    open();
    ASSERT_EQ(window.kinds(), (QStringList{u"okCancel"_qs, u"alert"_qs}));
    EXPECT_EQ(window.asked.back().title, localized(u"openFileError.title"_qs));
    // Only the start of the text is fixed; the whole message is printed if the check fails.
    EXPECT_TRUE(window.asked.back().message.startsWith(u"Unknown error "_qs)) << window.asked.back().message;
    EXPECT_EQ(readBytes(shared(u"report.docx"_qs)), "changed elsewhere");
    EXPECT_TRUE(window.openedUrls.empty()) << "the old copy is not the document";
}

TEST_F(FilesControllerTest, TheAfterOpenQuestionCanBeSwitchedOff)
{
    window.buttonAnswers.push_back(localized(u"openInDialogAlert.dontShowMeAgain"_qs));
    open();
    // Loads the settings again, so that the next line sees what was stored and not just a value
    // changed in memory.
    GlobalSettingsManager::getInstance().openSettings();
    EXPECT_FALSE(GlobalSettingsManager::getInstance().getGlobalSettings().showOpenInOptions) << "written to the file";
    window.asked.clear();
    open();
    // The first copy is still there and unchanged, so there is no question about replacing it
    // either.
    EXPECT_TRUE(window.asked.empty());
    EXPECT_EQ(window.openedUrls.size(), 2u);
}

TEST_F(FilesControllerTest, AFailedDeleteOffersToTryAgain)
{
    // One answer for each of the three alerts: delete the copy, try again after the first failure,
    // and dismiss the second failure's alert.
    window.buttonAnswers = {localized(u"openInDialogAlert.delete"_qs),
                            localized(u"cantDeleteDialogAlert.tryAgainLabel"_qs), std::nullopt};
    // A folder in the copy's place stands for a copy that another program holds open.
    const QString copy = shared(u"report.docx"_qs);
    // The opener runs after the copy is made and before the after-open question, which is the
    // moment to swap the file for a folder. The folder is not empty, as it holds `held`, so
    // removing it as a file fails each time.
    files = FileManagement([this, copy](const QUrl& url) {
        QFile::remove(copy);
        QDir().mkpath(copy + u"/held"_qs);
        return window.openUrl(url);
    });
    open();
    EXPECT_EQ(window.kinds(), (QStringList{u"buttons"_qs, u"buttons"_qs, u"buttons"_qs}));
    EXPECT_EQ(window.asked.back().title, localized(u"cantDeleteDialogAlert.title"_qs));
    EXPECT_TRUE(QFileInfo::exists(copy));
}

TEST_F(FilesControllerTest, AFailureThatTheHostReportsLaterIsToldInWords)
{
    FailingHost host;
    FilesController hosted(window, host);
    hosted.openFile(source);
    ASSERT_EQ(host.opened, QStringList{shared(u"report.docx"_qs)});
    // last() gives null when no alert was recorded, hence the check before the fields are read.
    const auto* alert = window.last(u"alert"_qs);
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->title, u"OpenFile"_qs);
    EXPECT_EQ(alert->message, localized(u"openFileError.hostCode.1002"_qs));
}

} // namespace
} // namespace kelvane
