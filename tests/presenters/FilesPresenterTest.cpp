// The document viewer and file options, the lists of files and the Office 365 sign-in, on real files.

#include "base/texts/LocaleResourceBundleLocator.h"
#include "data/DataManager.h"
#include "domain/util/Utilities.h"
#include "presenters/base/AppEvent.h"
#include "presenters/files/AttachmentViewPresenter.h"
#include "presenters/files/LocalFilesListPresenter.h"
#include "presenters/files/SharedFiles.h"
#include "presenters/icons/Images.h"
#include "presenters/signin/Office365LoginPresenter.h"
#include "support/FileBytes.h"
#include "support/TestScope.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <QUrl>

#include <gmock/gmock.h>

#include <deque>

namespace kelvane {
namespace {

/// Records the bus and answers its questions: OK/Cancel and prompts from scripted answers.
struct Bus
{
    Bus()
    {
        for (const QString& type : {AppEvent::URGENT_ALERT, AppEvent::OK_CANCEL_ALERT, AppEvent::SHOW_PROMPT,
                                    AppEvent::OPEN_FILE, AppEvent::LOCAL_FILE_SELECTED}) {
            dispatcher.addEventListener<AppEvent>(type, &dispatcher, [this](const AppEvent& event) {
                types << event.type();
                payloads.push_back(event.payload());
                if (event.type() == AppEvent::OK_CANCEL_ALERT && !okAnswers.empty()) {
                    const bool ok = okAnswers.front();
                    okAnswers.pop_front();
                    if (ok)
                        event.payload().callBack();
                }
                if (event.type() == AppEvent::SHOW_PROMPT && !entries.empty()) {
                    const QString entry = entries.front();
                    entries.pop_front();
                    event.payload().textCallBack(entry);
                }
            });
        }
        dispatcher.addEventListener<PresenterEvent>(PresenterEvent::ERROR, &dispatcher,
                                                    [this](const PresenterEvent&) { types << PresenterEvent::ERROR; });
    }

    EventDispatcher dispatcher;
    QStringList types;
    std::vector<AppEvent::Payload> payloads;
    std::deque<bool> okAnswers;
    std::deque<QString> entries;
};

struct Viewer : IHtmlBrowser
{
    void setPresenter(AttachmentViewPresenter*) override {}
    void setData(const AttachmentTypeEnum& shown, const QString& text, const QString& heading) override
    {
        kind = &shown;
        url = text;
        title = heading;
    }

    const AttachmentTypeEnum* kind = nullptr;
    QString url, title;
};

class AttachmentViewTest : public testing::Test
{
protected:
    AttachmentViewTest() { writeBytes(source, "minutes of the meeting"); }

    std::unique_ptr<AttachmentViewPresenter>
    options(const QString& path, const AttachmentTypeEnum& kind = AttachmentTypeEnum::FILE_FROM_ITEM)
    {
        auto presenter = std::make_unique<AttachmentViewPresenter>(nullptr, dataManager, path, kind, u"Minutes"_qs,
                                                                   bus.dispatcher, false);
        presenter->prepare({});
        return presenter;
    }
    void copyToShared(AttachmentViewPresenter& presenter)
    {
        presenter.attachmentOptionsPopOverCallBack({{}, AttachmentViewPresenter::COPY_TO_SHARED_FILES});
    }
    QString shared(const QString& name) const { return SharedFiles::folder() + u'/' + name; }

    TestScope scope;
    DataManager dataManager;
    Bus bus;
    QString source = scope.path(u"storage/Data/1/list/abc/1/minutes.docx"_qs);
};

TEST_F(AttachmentViewTest, TheViewerGetsHtmlAsItIsAndAFileAsItsFileUrl)
{
    Viewer viewer;
    AttachmentViewPresenter html(&viewer, dataManager, u"<p>Wiki <b>page</b></p>"_qs, AttachmentTypeEnum::HTMLCONTENT,
                                 u"Home"_qs, bus.dispatcher, true);
    html.prepare({});
    EXPECT_EQ(viewer.kind, &AttachmentTypeEnum::HTMLCONTENT);
    EXPECT_EQ(viewer.url, u"<p>Wiki <b>page</b></p>"_qs);
    EXPECT_EQ(viewer.title, u"Home"_qs);

    AttachmentViewPresenter file(&viewer, dataManager, source, AttachmentTypeEnum::FILE_FROM_LOCAL_FILES,
                                 u"minutes.docx"_qs, bus.dispatcher, true);
    file.prepare({});
    EXPECT_EQ(viewer.url, QUrl::fromLocalFile(source).toString());
    file.onOpenFileRequested();
    ASSERT_EQ(bus.types, QStringList{AppEvent::OPEN_FILE});
    EXPECT_EQ(bus.payloads.back().nativePath, QUrl::fromLocalFile(source).toString());
}

TEST_F(AttachmentViewTest, OffersToCopyToTheLocalFilesUnlessTheFileIsOne)
{
    QStringList values;
    for (const DialogOption& option : options(source)->getAttachmentOptions())
        values << option.value;
    EXPECT_EQ(
        values,
        (QStringList{AttachmentViewPresenter::OPEN_WITH_DEFAULT_APPLICATION,
                     AttachmentViewPresenter::COPY_TO_SHARED_FILES, AttachmentViewPresenter::COPY_TO_LOCAL_FILES}));
    const auto local = options(source, AttachmentTypeEnum::FILE_FROM_LOCAL_FILES);
    EXPECT_EQ(local->getAttachmentOptions().size(), 2);
    EXPECT_EQ(local->getAttachmentOptions().at(1).label,
              localized(u"attachmentsOptionsDialog.CopyToSharedFiles"_qs) + u' '
                  + localized(u"attachmentsOptionsDialog.CopyToSharedFiles.help"_qs));

    bus.okAnswers = {true};
    const auto fromItem = options(source);
    fromItem->attachmentOptionsPopOverCallBack({{}, AttachmentViewPresenter::COPY_TO_LOCAL_FILES});
    ASSERT_TRUE(QTest::qWaitFor([&] { return bus.types.contains(AppEvent::URGENT_ALERT); }));
    EXPECT_EQ(bus.payloads.back().message, u"Save Succeed"_qs);
    EXPECT_EQ(readBytes(Utilities::getLocalFilesPath() + u"/minutes.docx"_qs), "minutes of the meeting");
}

TEST_F(AttachmentViewTest, CopiesToTheSharedFolderUnderTheNameGiven)
{
    struct Case
    {
        QString entry;
        QString target;
    };
    const std::vector<Case> cases{{u"notes"_qs, u"notes.docx"_qs},
                                  {u" notes.docx "_qs, u"notes.docx"_qs},
                                  {u"notes.DOCX"_qs, u"notes.DOCX.docx"_qs}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry.toStdString());
        QDir(SharedFiles::folder()).removeRecursively();
        bus.types.clear();
        bus.entries = {c.entry};
        copyToShared(*options(source));
        EXPECT_EQ(bus.types, (QStringList{AppEvent::SHOW_PROMPT, AppEvent::URGENT_ALERT}));
        EXPECT_EQ(bus.payloads.at(bus.payloads.size() - 2).text, u"minutes.docx"_qs) << "preset to the file's name";
        EXPECT_EQ(bus.payloads.back().message, localized(u"fileCopy.saveSucceed"_qs));
        EXPECT_EQ(readBytes(shared(c.target)), "minutes of the meeting");
    }
}

TEST_F(AttachmentViewTest, AnExistingCopyIsReplacedOnlyAfterOk)
{
    const auto presenter = options(source);
    writeBytes(shared(u"notes.docx"_qs), "minutes of the meeting");
    bus.entries = {u"notes"_qs};
    bus.okAnswers = {false};
    copyToShared(*presenter);
    EXPECT_EQ(bus.types, (QStringList{AppEvent::SHOW_PROMPT, AppEvent::OK_CANCEL_ALERT})) << "even with the same bytes";
    EXPECT_EQ(bus.payloads.back().message, localized(u"fileExistsDialog.message"_qs, {u"notes.docx"_qs}));

    writeBytes(shared(u"notes.docx"_qs), "older notes");
    bus.entries = {u"notes"_qs};
    bus.okAnswers = {false};
    copyToShared(*presenter);
    EXPECT_EQ(readBytes(shared(u"notes.docx"_qs)), "older notes");

    bus.entries = {u"notes"_qs};
    bus.okAnswers = {true};
    copyToShared(*presenter);
    EXPECT_EQ(readBytes(shared(u"notes.docx"_qs)), "minutes of the meeting");
}

TEST_F(AttachmentViewTest, RefusesNamesThatLeaveTheFolderAndReportsAFailedCopy)
{
    const auto presenter = options(source);
    for (const QString& entry : {u"   "_qs, u"../outside"_qs, u"a/b"_qs, u".."_qs}) {
        SCOPED_TRACE(entry.toStdString());
        bus.types.clear();
        bus.entries = {entry};
        copyToShared(*presenter);
        if (entry.trimmed().isEmpty()) {
            EXPECT_EQ(bus.types, QStringList{AppEvent::SHOW_PROMPT}) << "a blank entry ends it quietly";
        } else {
            EXPECT_EQ(bus.types, (QStringList{AppEvent::SHOW_PROMPT, AppEvent::URGENT_ALERT}));
            EXPECT_EQ(bus.payloads.back().message, localized(u"fileName.notOneName"_qs, {entry}));
        }
    }
    EXPECT_FALSE(QFileInfo::exists(scope.path(u"documents/outside.docx"_qs)));
    EXPECT_FALSE(QFileInfo::exists(shared(u"a"_qs)));

    // The document has gone since it was fetched: the old copy stays and no success is told.
    writeBytes(shared(u"notes.docx"_qs), "older notes");
    QFile::remove(source);
    bus.types.clear();
    bus.entries = {u"notes"_qs};
    bus.okAnswers = {true};
    copyToShared(*presenter);
    EXPECT_EQ(bus.types, (QStringList{AppEvent::SHOW_PROMPT, AppEvent::OK_CANCEL_ALERT, AppEvent::URGENT_ALERT}));
    EXPECT_TRUE(bus.payloads.back().message.startsWith(u"Unknown error "_qs)) << bus.payloads.back().message;
    EXPECT_EQ(readBytes(shared(u"notes.docx"_qs)), "older notes");
}

TEST(SharedFiles, AFailedReplacementLeavesTheTarget)
{
    TestScope scope;
    const QString target = scope.path(u"target"_qs);
    writeBytes(target, "kept");
    EXPECT_THROW(SharedFiles::replaceFile(scope.path(u"missing"_qs), target), ErrorBase);
    EXPECT_EQ(readBytes(target), "kept");
    // Nothing but the target itself is left in its folder.
    EXPECT_EQ(QDir(scope.path({})).entryList(QDir::Files), QStringList{u"target"_qs});
}

struct FileList : ILocalFilesListView
{
    void setData(const QFileInfoList& shown) override { rows = shown; }
    QString searchText() const override { return {}; }
    void setPresenter(LocalFilesListPresenter*) override {}
    void setTitle(const QString& text) override { title = text; }

    QFileInfoList rows;
    QString title;
};

struct Cell : ILocalFileCellView
{
    void setImage(const QString& id, const QString& fallback) override
    {
        image = id;
        defaultImage = fallback;
    }
    void setTitle(const QString& text) override { title = text; }
    void setDescription(const QString& text) override { description = text; }

    QString image, defaultImage, title, description;
};

TEST(LocalFilesList, ListsTheFilesOfTheExtensionInTheirOrderAndFillsTheRows)
{
    TestScope scope;
    Bus bus;
    QFileInfoList files;
    for (const QString& name : {u"b.docx"_qs, u"Report.DOCX"_qs, u"a.docx"_qs, u"README"_qs}) {
        writeBytes(scope.path(name), QByteArray(2048, 'x'));
        files << QFileInfo(scope.path(name));
    }
    FileList view;
    LocalFilesListPresenter presenter(bus.dispatcher, files, view, u"docx"_qs, u"Pick"_qs);
    EXPECT_EQ(view.title, u"Pick"_qs);
    presenter.prepare({});
    ASSERT_EQ(view.rows.size(), 2);
    EXPECT_EQ(view.rows[0].fileName(), u"b.docx"_qs);
    EXPECT_EQ(view.rows[1].fileName(), u"a.docx"_qs);

    Cell cell;
    presenter.render(files[0], cell);
    EXPECT_EQ(cell.title, u"b.docx"_qs);
    EXPECT_EQ(cell.image, Images::getDocumentImageId(u"docx"_qs, Images::SIZE_SMALL));
    EXPECT_EQ(cell.description, Utilities::dateToLongDisplayString(files[0].lastModified(), true) + u" - 2.0 kb"_qs);
    presenter.render(files[3], cell);
    EXPECT_EQ(cell.image, Images::getDocumentImageId({}, Images::SIZE_SMALL));
    EXPECT_EQ(cell.defaultImage, Images::getDefaultDocumentImageId(Images::SIZE_SMALL));

    presenter.onItemSelected(files[2], &bus.dispatcher);
    ASSERT_EQ(bus.types, QStringList{AppEvent::LOCAL_FILE_SELECTED});
    EXPECT_EQ(bus.payloads.back().file, files[2]);
    EXPECT_EQ(bus.payloads.back().button, &bus.dispatcher);
}

TEST(LocalFilesList, WritesSizesWithOneDigitInTheLocale)
{
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(LocalFilesListPresenter::sizeText(0), u"0.0 kb"_qs);
    EXPECT_EQ(LocalFilesListPresenter::sizeText(2048), u"2.0 kb"_qs);
    EXPECT_EQ(LocalFilesListPresenter::sizeText(1024000), u"1,000.0 kb"_qs);
    EXPECT_EQ(LocalFilesListPresenter::sizeText(1024001), u"1.0 mb"_qs);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(LocalFilesListPresenter::sizeText(1536), u"1,5 kb"_qs);
    QLocale::setDefault(previous);
}

struct SignIn : IOffice365LoginView
{
    void setPresenter(Office365LoginPresenter*) override {}
    void setUrl(const QString& text) override { url = text; }
    void show() override { ++shows; }
    void close() override { ++closes; }

    QString url;
    int shows = 0;
    int closes = 0;
};

TEST(Office365Login, EndsAtTheFirstCookieTextWithAClaimsCookie)
{
    struct Case
    {
        QString cookies;
        bool passes;
    };
    const std::vector<Case> cases{
        {u"rtFa=abc; FedAuth=77u/PD94"_qs, true},
        {u"FedAuth=1"_qs, true},
        {u"  FedAuthExtra=2 ;x=y"_qs, true},
        {u"rtFa=FedAuth=3"_qs, false},
        {u"fedauth=4"_qs, false},
        {u""_qs, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cookies.toStdString());
        EXPECT_EQ(Office365LoginPresenter::holdsClaimsCookie(c.cookies), c.passes);
    }

    TestScope scope;
    EventDispatcher bus;
    SignIn view;
    std::vector<std::pair<bool, QString>> outcomes;
    auto site = std::make_shared<KelvaneSite>(u"Online"_qs, u"https://contoso.example/sites/team"_qs);
    Office365LoginPresenter presenter(
        bus, view, site, [&](bool accepted, const QString& text) { outcomes.emplace_back(accepted, text); });
    bool ready = false;
    presenter.prepare([&] { ready = true; });
    EXPECT_TRUE(ready);
    EXPECT_EQ(view.url, u"https://contoso.example/sites/team"_qs);
    EXPECT_EQ(view.shows, 1);

    presenter.onCookieRead(u"rtFa=abc"_qs);
    EXPECT_TRUE(outcomes.empty()) << "without a claims cookie the sign-in goes on";
    presenter.onCookieRead(u"rtFa=abc; FedAuth=xyz"_qs);
    presenter.onCookieRead(u"FedAuth=later"_qs);
    presenter.onCancelClicked();
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_EQ(outcomes.front(), std::make_pair(true, u"rtFa=abc; FedAuth=xyz"_qs)) << "every pair, as received";
    EXPECT_EQ(view.closes, 1);

    SignIn cancelled;
    Office365LoginPresenter abandoned(
        bus, cancelled, site, [&](bool accepted, const QString& text) { outcomes.emplace_back(accepted, text); });
    abandoned.prepare({});
    abandoned.onCancelClicked();
    abandoned.onCookieRead(u"FedAuth=late"_qs);
    ASSERT_EQ(outcomes.size(), 2u);
    EXPECT_EQ(outcomes.back(), std::make_pair(false, QString()));
}

} // namespace
} // namespace kelvane
