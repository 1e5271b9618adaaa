// A library document fetched from the stand-in server over HTTP, offered at the tapped control and opened in
// another program through the shared folder.

#include "../data/FrameFixture.h"
#include "RecordingWindow.h"
#include "base/texts/LocaleResourceBundleLocator.h"
#include "demo/DemoSite.h"
#include "presenters/files/AttachmentViewPresenter.h"
#include "presenters/files/SharedFiles.h"
#include "shell/AppController.h"
#include "support/FileBytes.h"

#include <QFileInfo>
#include <QUrl>

namespace kelvane {
namespace {

class DocumentFlowsTest : public testing::FrameFixture
{
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        controller = std::make_unique<AppController>(window);
        library = fullList(rootWeb(), u"Shared Documents"_qs);
        // A fatal failure in SetUp makes gtest skip the test body, so the tests use `library`
        // without checking it again.
        ASSERT_TRUE(library);
    }
    void TearDown() override
    {
        // Left to the member's destructor, the controller would go only after
        // FrameFixture::TearDown had run. Resetting it here keeps its life inside the fixture's.
        controller.reset();
        FrameFixture::TearDown();
    }

    /// The first item of the list's first page, read from the server, for which `match` holds.
    KelvaneItemPtr find(const KelvaneListPtr& list, const std::function<bool(const KelvaneItem&)>& match)
    {
        auto context = std::make_shared<DataManagerContext>();
        context->setForceOnline(true);
        testing::Reported<std::optional<KelvaneItems>> page;
        dataManager->getItemCollection(list, page.success(), page.failure(), {}, {}, {}, context);
        // EXPECT, not ASSERT: the fatal macros need a function that returns void, and this one
        // returns an item.
        EXPECT_TRUE(waitFor([&] { return page.done(); }));
        // Two levels are checked before the double dereference: whether a result arrived at all,
        // and whether it holds items.
        if (page.result && page.result->has_value()) {
            for (const auto& item : **page.result) {
                if (match(*item))
                    return item;
            }
        }
        // A timeout, a failed read and a page without a match all end here, so callers must check
        // the pointer.
        return nullptr;
    }

    // Ignores case, and an item without a document name is compared as an empty one. When nothing
    // matches, the failure is recorded but not fatal and null is returned, which is why the tests
    // assert on the result.
    KelvaneItemPtr document(const QString& fileName)
    {
        KelvaneItemPtr found = find(library, [&](const KelvaneItem& item) {
            return item.documentName().value_or(QString()).compare(fileName, Qt::CaseInsensitive) == 0;
        });
        if (!found)
            ADD_FAILURE() << "no document " << fileName.toStdString();
        return found;
    }

    // Declared before the controller that is built on it, so it is also destroyed after it.
    RecordingWindow window;
    std::unique_ptr<AppController> controller;
    KelvaneListPtr library;
};

TEST_F(DocumentFlowsTest, ADocumentIsFetchedOfferedAtTheControlAndOpenedFromACopy)
{
    const KelvaneItemPtr budget = document(u"Budget 2014.csv"_qs);
    ASSERT_TRUE(budget);
    QObject anchor;
    controller->onAttachmentClicked(budget, std::nullopt, &anchor);
    EXPECT_TRUE(controller->isBusy()) << "the busy overlay shows while it is fetched";
    // `chooseFileOption` is empty until the pop-over is shown, so a stored callback means that the
    // fetch has ended and the options are open.
    ASSERT_TRUE(waitFor([&] { return bool(window.chooseFileOption); }));
    EXPECT_FALSE(controller->isBusy());
    EXPECT_EQ(window.fileOptionsAnchor, &anchor);
    ASSERT_EQ(window.fileOptions.size(), 3);
    EXPECT_EQ(window.fileOptions.at(2).value, AttachmentViewPresenter::COPY_TO_LOCAL_FILES);

    // An empty answer presses the dismiss button: no callback runs, and the copy stays in place to
    // be read below.
    window.buttonAnswers = {std::nullopt};
    window.chooseFileOption({{}, AttachmentViewPresenter::OPEN_WITH_DEFAULT_APPLICATION});
    // No wait is needed here, as the copy is made and opened within the call above.
    ASSERT_EQ(window.openedUrls.size(), 1u);
    const QString copy = window.openedUrls.front().toLocalFile();
    EXPECT_EQ(QFileInfo(copy).absolutePath(), SharedFiles::folder());
    EXPECT_EQ(QFileInfo(copy).fileName().toLower(), u"budget 2014.csv"_qs);
    // The expected bytes come from the server's own model, so the comparison does not depend on a
    // second download.
    QByteArray served;
    server->withModel([&](standin::SiteModel& model) {
        for (const auto& [id, item] : model.web(standin::demo::teamSitePath)->list(u"Shared Documents"_qs)->items) {
            if (item.leafName == u"Budget 2014.csv")
                served = item.content;
        }
    });
    // If the name were not found in the model, `served` would stay empty and an empty copy would
    // pass the next check.
    EXPECT_FALSE(served.isEmpty());
    EXPECT_EQ(readBytes(copy), served) << "the copy holds the server's bytes";
    EXPECT_EQ(window.kinds(), QStringList{u"buttons"_qs}) << "then the question about the copy";
}

TEST_F(DocumentFlowsTest, AFailedFetchShowsTheErrorAlertAndNothingElse)
{
    const KelvaneItemPtr budget = document(u"Budget 2014.csv"_qs);
    ASSERT_TRUE(budget);
    // Stopped only after the item was read, so that the document's own fetch is what fails.
    server->stop();
    controller->onAttachmentClicked(budget, std::nullopt);
    ASSERT_TRUE(waitFor([&] { return !window.asked.empty(); }));
    EXPECT_EQ(window.asked.front().title, localized(u"errorPopupTitle"_qs));
    EXPECT_FALSE(controller->isBusy());
    EXPECT_TRUE(window.dialogs.empty());
}

TEST_F(DocumentFlowsTest, SeveralAttachmentsAreListedAndTheTappedOneIsOfferedAtItsRow)
{
    const KelvaneListPtr tasks = fullList(rootWeb(), u"Tasks"_qs);
    ASSERT_TRUE(tasks);
    const KelvaneItemPtr task =
        find(tasks, [](const KelvaneItem& item) { return item.title == u"Prepare the launch"_qs; });
    ASSERT_TRUE(task);
    ASSERT_EQ(task->attachments.size(), 2);

    controller->itemImageClicked(task);
    ASSERT_EQ(window.dialogs.size(), 1u);
    // The window keeps its dialogs as plain QObjects. The cast gives null if another kind of view
    // was shown, and `made` still owns the list.
    auto* list = dynamic_cast<RecordingAttachmentsList*>(window.dialogs.back());
    ASSERT_TRUE(list);
    EXPECT_EQ(list->title, localized(u"attachmentListTitle"_qs));
    ASSERT_EQ(list->rows.size(), 2);
    for (qsizetype i = 0; i < list->rows.size(); ++i) {
        EXPECT_EQ(list->rows.at(i).label, task->attachments.at(i)->title.value_or(QString()));
        EXPECT_EQ(list->rows.at(i).value.value<KelvaneAttachmentPtr>(), task->attachments.at(i))
            << "each row carries its attachment, in the item's order";
    }
    EXPECT_FALSE(controller->isBusy());

    QObject row;
    list->tapped(list->rows.at(1), &row);
    ASSERT_TRUE(waitFor([&] { return bool(window.chooseFileOption); }));
    EXPECT_EQ(window.fileOptionsAnchor, &row) << "the file options open at the tapped row";
    EXPECT_FALSE(controller->isBusy());
    ASSERT_EQ(window.dialogs.size(), 1u) << "the list stays open";
    EXPECT_TRUE(window.asked.empty());
}

} // namespace
} // namespace kelvane
