// Files that go up to the server from the edit form: a new document of a library, and an item's attachments added
// from the local files and the shared folder, then one removed; the bytes are read on the stand-in server.

#include "../host/UrlRecorder.h"
#include "JourneySteps.h"
#include "demo/DemoSite.h"
#include "host/StandinHost.h"
#include "shell/AppController.h"
#include "shell/host/Android.h"
#include "support/FileBytes.h"
#include "support/ProgramDriver.h"
#include "support/Waiting.h"
#include "ui/windows/MainViewCommons.h"

#include <QFile>
#include <QQuickItem>
#include <QTest>

#include <gmock/gmock.h>

using namespace std::chrono_literals;

namespace kelvane {
namespace {

using journeys::Device;

// GoogleTest builds a new fixture for every test and device, so no test sees the files or server
// changes of another. The helpers check with ASSERT macros, and a failed ASSERT returns only from
// the helper that holds it. A test therefore has to ask HasFatalFailure() after each helper call,
// or it would go on with a screen that never opened.
class FilesJourney : public testing::TestWithParam<Device>
{
protected:
    // The device name comes first, so the same step on two devices gives two pictures: a device
    // named "phone" and the step "01-document-picker" give "phone-files-01-document-picker".
    QString shotName(const char* step) const
    {
        return QString::fromLatin1(GetParam().name) + u"-files-"_qs + QLatin1String(step);
    }

    // Both paths lie below the driver's own scope. A test writes its files here before the picker
    // opens, and reads here what the program copied out.
    QString localFile(const QString& name) { return driver.scope().path(u"storage/Data/LocalFiles/"_qs + name); }
    // The folder lies inside the "documents" directory, the one that the host is given in the test
    // of opening and copying.
    QString sharedFile(const QString& name) { return driver.scope().path(u"documents/Kelvane/"_qs + name); }

    /// Taps the add row, picks the source in its pop-over and the file in the picker that it opens.
    void pick(const QString& addRow, const QString& source, const QString& file, const char* shot)
    {
        // The attachment row comes after the fields and can lie outside the visible part of the
        // form, where a tap would miss it. The document row is tapped without scrolling.
        if (addRow == u"addAttachmentRow")
            scrollToAttachments();
        ASSERT_TRUE(driver.tap(addRow));
        ASSERT_TRUE(driver.waitFor(u"popOverEditOptions"_qs));
        ASSERT_TRUE(driver.tapText(source));
        // On a failure the texts that the picker did show are printed, joined by "|", which tells
        // a wrong folder from an empty one.
        ASSERT_TRUE(driver.waitFor(u"localFileRow_"_qs + file))
            << driver.texts(u"localFilesView"_qs).join(u'|').toStdString();
        // Both sources open the same view with the same kind of rows, so the title is what shows
        // that the chosen source was opened.
        EXPECT_EQ(driver.find(u"localFilesView"_qs)->property("view").value<QObject*>()->property("title"), source);
        driver.shoot(shotName(shot));
        ASSERT_TRUE(driver.tap(u"localFileRow_"_qs + file));
        // The caller goes on with the form at once; without this wait its next tap could still
        // land on the picker.
        ASSERT_TRUE(driver.waitGone(u"localFilesView"_qs));
    }

    /// The attachments follow the fields: the form is scrolled to its end, as a person would.
    void scrollToAttachments()
    {
        // positionViewAtEnd belongs to the QML list and is reached by its name. When no form is
        // open nothing is scrolled, and the caller's next tap reports the failure.
        if (QQuickItem* form = driver.find(u"fieldsListEdit"_qs))
            QMetaObject::invokeMethod(form, "positionViewAtEnd");
        drainEvents();
    }

    // Runs the given function on a list of the team site while withModel holds the model. The
    // plain auto return type drops references, so the test gets a copy that it can compare after
    // the call has ended. The list must exist, as the pointer to it is not checked.
    template<typename Read>
    auto onServer(const QString& listTitle, Read read)
    {
        return driver.server().withModel(
            [&](standin::SiteModel& model) { return read(*model.web(standin::demo::teamSitePath)->list(listTitle)); });
    }

    /// Opens the first page of "Site Pages" in the web view from its item screen, and waits until it has loaded.
    void openFirstSitePage(QQuickItem*& page)
    {
        // The page comes back through the parameter because the ASSERT macros need a function that
        // returns void.
        journeys::openTeamSite(driver);
        ASSERT_FALSE(HasFatalFailure());
        journeys::openList(driver, u"Site Pages"_qs);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(driver.tap(u"tableRow_0"_qs));
        ASSERT_TRUE(driver.tap(u"itemImage"_qs));
        ASSERT_TRUE(driver.waitFor(u"browserView"_qs));
        // The web view can appear later than the screen around it, so the search is repeated, and
        // each try stores its result in the caller's pointer.
        ASSERT_TRUE(waitUntil([&] { return (page = driver.find(u"browserWebView"_qs)) != nullptr; }));
        // "loading" is also false before a load has begun, so it is not enough alone; the progress
        // of 100 shows that a load took place and ended.
        ASSERT_TRUE(
            waitUntil([&] { return !page->property("loading").toBool() && page->property("loadProgress") == 100; }));
    }

    ProgramDriver driver{GetParam().display};
};

// A new document of a library: Save first asks for its file; the one chosen in the picker is uploaded.
TEST_P(FilesJourney, UploadsADocumentToALibrary)
{
    // Two files with different contents, so that the bytes on the server tell which of them was
    // sent.
    writeBytes(localFile(u"Minutes.docx"_qs), "minutes of the meeting");
    writeBytes(localFile(u"Plan.txt"_qs), "the plan");
    journeys::openTeamSite(driver);
    ASSERT_FALSE(HasFatalFailure());
    journeys::openList(driver, u"Shared Documents"_qs);
    ASSERT_FALSE(HasFatalFailure());

    journeys::openNewItemForm(driver);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(driver.waitFor(u"addDocumentRow"_qs));
    // No document is chosen yet, so this save ends in an alert. The form stays open behind it, and
    // the loop below works on that same form.
    ASSERT_TRUE(driver.tap(u"save"_qs));
    ASSERT_TRUE(driver.waitFor(u"alertOk"_qs));
    ASSERT_TRUE(driver.tap(u"alertOk"_qs));

    // The document taken away is not uploaded; the one chosen after it is.
    for (const QString& name : {u"Plan.txt"_qs, u"Minutes.docx"_qs}) {
        // The first pass finds no document row and picks Plan.txt straight away. The second finds
        // the row of Plan.txt, removes it, and then picks Minutes.docx.
        if (driver.find(u"documentRow"_qs)) {
            ASSERT_TRUE(driver.tap(u"selectToDelete"_qs));
            ASSERT_TRUE(driver.tap(u"deleteButton"_qs));
        }
        pick(u"addDocumentRow"_qs, u"Local files"_qs, name, "01-document-picker");
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(driver.waitFor(u"documentRow"_qs));
        EXPECT_EQ(driver.find(u"documentRow"_qs)->property("label").toString(), name);
    }
    driver.shoot(shotName("03-document-chosen"));
    ASSERT_TRUE(driver.tap(u"save"_qs));
    // The save is over for the user when the screen closes; the server is read only after
    // settle(), so that it is not asked too early.
    ASSERT_TRUE(driver.waitGone(u"showItemView"_qs));
    ASSERT_TRUE(driver.settle());

    // The documents are copied into a map from file name to bytes, since the records may not be
    // used outside the model call.
    const auto uploaded = onServer(u"Shared Documents"_qs, [](standin::ListModel& list) {
        std::map<QString, QByteArray> documents;
        for (const auto& [id, item] : list.items)
            documents[item.leafName] = item.content;
        return documents;
    });
    // The library also holds documents of its own, so the test looks for the one pair and does not
    // compare the whole map.
    EXPECT_THAT(uploaded, testing::Contains(testing::Pair(u"Minutes.docx"_qs, QByteArray("minutes of the meeting"))));
    EXPECT_EQ(uploaded.count(u"Plan.txt"_qs), 0u) << "the document taken away is not uploaded";
    EXPECT_THAT(driver.warnings(), testing::IsEmpty());
}

// An item's attachments: two added, one from each source, then one of them removed, each change saved.
TEST_P(FilesJourney, AddsAndRemovesAttachments)
{
    writeBytes(localFile(u"agenda.txt"_qs), "agenda for the day");
    // The content has bytes outside ASCII and both kinds of line end. A conversion to text
    // anywhere on the way would change them, so the comparison on the server shows that the upload
    // is exact.
    writeBytes(sharedFile(u"photo.png"_qs), QByteArray("\x89PNG\r\n\x1a\nbytes", 12));
    journeys::openTeamSite(driver);
    ASSERT_FALSE(HasFatalFailure());
    journeys::openList(driver, u"Announcements"_qs);
    ASSERT_FALSE(HasFatalFailure());
    // Finds the item by its title and copies its attachments. Without such an item the map is
    // empty, which the ElementsAre checks report as a failure. The map is built again at each
    // call, so it shows the state after the latest save.
    const auto attachments = [&] {
        return onServer(u"Announcements"_qs, [](standin::ListModel& list) {
            for (const auto& [id, item] : list.items) {
                if (item.values.value(u"Title"_qs) == u"New coffee machine")
                    return item.attachments;
            }
            return std::map<QString, QByteArray>();
        });
    };
    // Works on the first row, so the item that attachments() looks up has to be at the top of the
    // list, after the first save as well. "Edit" is chosen by its text in the options that the
    // edit button opens.
    const auto openEditForm = [&] {
        ASSERT_TRUE(driver.tap(u"tableRow_0"_qs));
        ASSERT_TRUE(driver.waitFor(u"showItemView"_qs));
        ASSERT_TRUE(driver.tap(u"edit"_qs));
        ASSERT_TRUE(driver.tapText(u"Edit"_qs));
        ASSERT_TRUE(driver.waitFor(u"addAttachmentRow"_qs));
    };

    openEditForm();
    ASSERT_FALSE(HasFatalFailure());
    pick(u"addAttachmentRow"_qs, u"Local files"_qs, u"agenda.txt"_qs, "04-attachment-picker");
    ASSERT_FALSE(HasFatalFailure());
    pick(u"addAttachmentRow"_qs, u"Shared folder"_qs, u"photo.png"_qs, "05-shared-folder-picker");
    ASSERT_FALSE(HasFatalFailure());
    // The same file again gives no second row.
    pick(u"addAttachmentRow"_qs, u"Local files"_qs, u"agenda.txt"_qs, "06-picker-third");
    ASSERT_FALSE(HasFatalFailure());
    // The row of photo.png was added before the repeated agenda.txt, so both files must still be
    // there after the third pick.
    ASSERT_TRUE(driver.waitFor(u"attachmentRow_photo.png"_qs));
    EXPECT_TRUE(driver.find(u"attachmentRow_agenda.txt"_qs));
    // Counts exact matches among the texts of the attachment list; a second row for the same file
    // would make it 2.
    EXPECT_EQ(driver.texts(u"attachmentListEdit"_qs).count(u"agenda.txt"_qs), 1);
    scrollToAttachments();
    driver.shoot(shotName("07-attachments-added"));
    ASSERT_TRUE(driver.tap(u"save"_qs));
    ASSERT_TRUE(driver.waitGone(u"showItemView"_qs));
    ASSERT_TRUE(driver.settle());
    // ElementsAre also compares the order. That is fixed here because std::map sorts by key, and
    // "agenda.txt" comes before "photo.png", whichever was uploaded first.
    EXPECT_THAT(attachments(),
                testing::ElementsAre(testing::Pair(u"agenda.txt"_qs, QByteArray("agenda for the day")),
                                     testing::Pair(u"photo.png"_qs, QByteArray("\x89PNG\r\n\x1a\nbytes", 12))));

    openEditForm();
    ASSERT_FALSE(HasFatalFailure());
    scrollToAttachments();
    QQuickItem* row = driver.waitFor(u"attachmentRow_agenda.txt"_qs);
    ASSERT_TRUE(row);
    QQuickItem* turn = nullptr;
    // Several rows can hold a control of this name, so the search starts at the row of agenda.txt
    // instead of the whole window. A tap by name could turn the row of photo.png.
    for (QQuickItem* child : row->findChildren<QQuickItem*>(u"selectToDelete"_qs))
        turn = child;
    ASSERT_TRUE(turn);
    // The mouse event needs a position in the window, so the middle of the control is mapped from
    // its own coordinates to those of the scene.
    const QPoint centre = turn->mapToScene(QPointF(turn->width() / 2, turn->height() / 2)).toPoint();
    QTest::mouseClick(&driver.window(), Qt::LeftButton, {}, centre);
    ASSERT_TRUE(driver.waitFor(u"deleteButton"_qs));
    driver.shoot(shotName("08-remove-attachment"));
    ASSERT_TRUE(driver.tap(u"deleteButton"_qs));
    // The row leaves the form first; the server is checked for the removal only after the save
    // that follows.
    ASSERT_TRUE(driver.waitGone(u"attachmentRow_agenda.txt"_qs));
    ASSERT_TRUE(driver.tap(u"save"_qs));
    ASSERT_TRUE(driver.waitGone(u"showItemView"_qs));
    ASSERT_TRUE(driver.settle());
    EXPECT_THAT(attachments(),
                testing::ElementsAre(testing::Pair(u"photo.png"_qs, QByteArray("\x89PNG\r\n\x1a\nbytes", 12))));
    EXPECT_THAT(driver.warnings(), testing::IsEmpty());
}

// An attachment whose file is gone by the time of the save: the fields are saved all the same, and the screen says so
// and shows the item as the server holds it.
TEST_P(FilesJourney, ASaveWhoseAttachmentFailsSaysWhatWasSaved)
{
    writeBytes(localFile(u"gone.txt"_qs), "soon gone");
    journeys::openTeamSite(driver);
    ASSERT_FALSE(HasFatalFailure());
    journeys::openList(driver, u"Announcements"_qs);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(driver.tap(u"tableRow_0"_qs));
    ASSERT_TRUE(driver.waitFor(u"showItemView"_qs));
    ASSERT_TRUE(driver.tap(u"edit"_qs));
    ASSERT_TRUE(driver.tapText(u"Edit"_qs));
    ASSERT_TRUE(driver.waitFor(u"addAttachmentRow"_qs));
    // The new title makes the saved fields visible on the server, apart from the attachment that
    // fails.
    journeys::typeInto(driver, u"Title"_qs, "fieldInput", u"Coffee machine, second floor"_qs, true);
    ASSERT_FALSE(HasFatalFailure());
    pick(u"addAttachmentRow"_qs, u"Local files"_qs, u"gone.txt"_qs, "11-attachment-to-fail");
    ASSERT_FALSE(HasFatalFailure());
    // The file has to exist while the picker lists it and be gone before the save reads it, so it
    // is removed exactly between the two. The check on the result makes sure that there was a file
    // to remove.
    ASSERT_TRUE(QFile::remove(localFile(u"gone.txt"_qs)));
    ASSERT_TRUE(driver.tap(u"save"_qs));

    ASSERT_TRUE(driver.waitFor(u"alertOk"_qs));
    driver.shoot(shotName("12-saved-in-part"));
    const QString message = driver.find(u"alertMessage"_qs)->property("text").toString();
    EXPECT_TRUE(message.contains(u"fields were saved"_qs)) << message.toStdString();
    ASSERT_TRUE(driver.tap(u"alertOk"_qs));
    ASSERT_TRUE(driver.settle());
    EXPECT_TRUE(driver.find(u"showItemView"_qs)) << "the item screen stays";
    EXPECT_FALSE(driver.find(u"save"_qs)) << "and shows the item, not the form";
    EXPECT_TRUE(driver.texts(u"showItemView"_qs).contains(u"Coffee machine, second floor"_qs))
        << driver.texts(u"showItemView"_qs).join(u'|').toStdString();
    driver.shoot(shotName("13-item-as-saved"));
    // The old title "New coffee machine" does not start with "Coffee machine", so only an item
    // with a saved new title matches. Otherwise the string stays empty and the comparison below
    // fails.
    const QString onTheServer = onServer(u"Announcements"_qs, [](standin::ListModel& list) {
        for (const auto& [id, item] : list.items)
            if (item.values.value(u"Title"_qs).startsWith(u"Coffee machine"_qs))
                return item.values.value(u"Title"_qs);
        return QString();
    });
    EXPECT_EQ(onTheServer, u"Coffee machine, second floor"_qs);
    EXPECT_THAT(driver.warnings(), testing::IsEmpty());
}

// A library document opened in another program through the host over its socket, then copied to the shared folder
// and to the local files, where the search finds it.
TEST_P(FilesJourney, OpensADocumentThroughTheHostAndCopiesIt)
{
    // The host works on the same documents directory that sharedFile() points into, so the test
    // can see the files it handles.
    standin::StandinHost host({.documentsDir = driver.scope().path(u"documents"_qs)});
    ASSERT_TRUE(host.start()) << host.errorString().toStdString();
    // Collects the file addresses that the program asks to open, so the test can compare them. It
    // must exist before the option is chosen.
    UrlRecorder desktop(u"file"_qs);
    journeys::openTeamSite(driver);
    ASSERT_FALSE(HasFatalFailure());
    // The answer of the host comes over a socket some time after the start, so the test waits for
    // it before it goes to the document.
    ASSERT_TRUE(waitUntil([] { return Android::isSupported(); })) << "the host answered the ping";
    journeys::openList(driver, u"Shared Documents"_qs);
    ASSERT_FALSE(HasFatalFailure());
    // The row is looked up by the text it shows, so the test does not depend on the order of the
    // library. An empty name means that no row shows it.
    const QString row = journeys::tableRowShowing(driver, u"Welcome.txt"_qs);
    ASSERT_FALSE(row.isEmpty());
    ASSERT_TRUE(driver.tap(row));
    ASSERT_TRUE(driver.waitFor(u"showItemView"_qs));
    // The server's own bytes are the measure for the three copies made below.
    const QByteArray bytes = onServer(u"Shared Documents"_qs, [](standin::ListModel& list) {
        return list.itemByPath(standin::demo::teamSitePath + u"/Shared Documents/Welcome.txt"_qs)->content;
    });
    // Opens the options from the picture of the item and picks one by its full text. The ASSERT
    // macros leave only this lambda, hence the check after each call.
    const auto fileOption = [&](const QString& option) {
        ASSERT_TRUE(driver.tap(u"itemImage"_qs));
        ASSERT_TRUE(driver.waitFor(u"fileOptions"_qs));
        ASSERT_TRUE(driver.tapText(option));
    };

    fileOption(u"Open in another app"_qs);
    ASSERT_FALSE(HasFatalFailure());
    const QString copy = sharedFile(u"Welcome.txt"_qs);
    ASSERT_TRUE(waitUntil([&] { return !desktop.opened.empty(); }));
    EXPECT_EQ(desktop.opened.front(), QUrl::fromLocalFile(copy));
    EXPECT_EQ(readBytes(copy), bytes);
    ASSERT_TRUE(driver.tapText(u"Delete the copy"_qs));
    // The file can go some time after the tap, so its absence is awaited. The next option then
    // starts with no copy of that name in the shared folder.
    ASSERT_TRUE(waitUntil([&] { return !QFileInfo::exists(copy); }));

    fileOption(u"Copy to the shared folder (other apps can open it there)"_qs);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(driver.waitFor(u"promptDialog"_qs));
    // The name is typed without an extension; the file is then expected as "Welcome copy.txt".
    ASSERT_TRUE(driver.type(u"promptInput"_qs, u"Welcome copy"_qs));
    ASSERT_TRUE(driver.tap(u"promptOk"_qs));
    ASSERT_TRUE(driver.waitFor(u"alertOk"_qs));
    EXPECT_THAT(driver.texts(u"alert"_qs), testing::Contains(u"The file was copied to the shared folder."_qs));
    ASSERT_TRUE(driver.tap(u"alertOk"_qs));
    EXPECT_EQ(readBytes(sharedFile(u"Welcome copy.txt"_qs)), bytes) << "the copy keeps the document's extension";

    fileOption(u"Copy to local files"_qs);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(driver.tap(u"alertOk"_qs)) << "the question whether to copy";
    // A second alert follows the question and closes the copying; the bytes are read only after
    // it.
    ASSERT_TRUE(driver.waitFor(u"alertOk"_qs));
    ASSERT_TRUE(driver.tap(u"alertOk"_qs));
    EXPECT_EQ(readBytes(localFile(u"Welcome.txt"_qs)), bytes);

    // The local files screen finds it by a part of its name.
    for (int i = 0; i < 4 && !driver.find(u"localFilesRow"_qs); ++i)
        driver.back();
    // The loop above goes back four screens at most. If the row is still not there, this tap
    // fails, so the test cannot go back endlessly.
    ASSERT_TRUE(driver.tap(u"localFilesRow"_qs));
    // Capitals and only a part of the name: "WELC" has to find "Welcome.txt".
    ASSERT_TRUE(driver.type(u"localFilesSearch"_qs, u"WELC"_qs));
    // The search is given its time by moving the driver's clock on, without a real wait.
    driver.clock().advance(200ms);
    ASSERT_TRUE(driver.waitFor(u"localFileRow_Welcome.txt"_qs));
    driver.shoot(shotName("09-local-files-search"));
    EXPECT_THAT(driver.warnings(), testing::IsEmpty());
}

// A wiki page and a link, opened from their item screens, show in the web view.
TEST_P(FilesJourney, AWikiPageAndALinkOpenInTheWebView)
{
    QQuickItem* page = nullptr;
    openFirstSitePage(page);
    ASSERT_FALSE(HasFatalFailure());
    driver.shoot(shotName("10-wiki-page"));
    ASSERT_TRUE(driver.tap(u"close"_qs));
    ASSERT_TRUE(driver.waitGone(u"browserView"_qs));

    for (int i = 0; i < 4 && !driver.find(u"webChildren"_qs); ++i)
        driver.back();
    journeys::openList(driver, u"Links"_qs);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(driver.tap(u"tableRow_0"_qs));
    ASSERT_TRUE(driver.tap(u"itemImage"_qs));
    ASSERT_TRUE(driver.waitFor(u"browserView"_qs));
    // The first web view was closed, so the pointer to it must not be used again; the search
    // stores the new one.
    ASSERT_TRUE(waitUntil([&] { return (page = driver.find(u"browserWebView"_qs)) != nullptr; }));
    EXPECT_EQ(page->property("url").toUrl(), QUrl(u"http://intranet.team.example/hr"_qs)) << "the address alone";
    ASSERT_TRUE(driver.tap(u"close"_qs));
    ASSERT_TRUE(driver.waitGone(u"browserView"_qs));
    EXPECT_THAT(journeys::withoutWebEngineNotes(driver.warnings()), testing::IsEmpty());
}

// A link in a page of the web view to another program is not handed to the desktop: the program's alert comes
// instead, and the page stays. A mail link goes out as the program's rule for addresses lets it.
TEST_P(FilesJourney, ALinkToAnotherProgramInAPageShowsTheAlertAndLaunchesNothing)
{
    // The order counts: the index of a link is also its place in the page and the index of its
    // recorder. The first three must end in an alert, the last one, the mail link, must go out.
    const QStringList links{u"xyz://anything"_qs, u"ssh://team.example"_qs, u"smb://team.example/share"_qs,
                            u"mailto:anna@team.example"_qs};
    // Without a margin and with 80 pixels for each link, the link at index i covers the heights
    // from 80 * i to 80 * (i + 1). Its middle is at 80 * i + 40, so at 40, 120, 200 and 280.
    QString html = u"<style>body { margin: 0 } a { display: block; height: 80px; font-size: 30px }</style>"_qs;
    for (const QString& link : links)
        html += u"<a href=\"%1\">%1</a>"_qs.arg(link);
    // The text goes into every page, so it does not matter which one is listed first. It has to be
    // there before the page is opened, as the web view loads it from the server.
    driver.server().withModel([&](standin::SiteModel& model) {
        for (auto& [id, page] : model.web(standin::demo::teamSitePath)->list(u"Site Pages"_qs)->items)
            page.values[u"WikiField"_qs] = html;
    });
    // One recorder for each scheme, at the same index as its link, so that a failure tells which
    // address was handed over.
    std::vector<std::unique_ptr<UrlRecorder>> desktop;
    for (const QString& link : links)
        desktop.push_back(std::make_unique<UrlRecorder>(QUrl(link).scheme()));

    QQuickItem* page = nullptr;
    openFirstSitePage(page);
    ASSERT_FALSE(HasFatalFailure());

    for (int index = 0; index < 3; ++index) {
        SCOPED_TRACE(links[index].toStdString());
        // The web view need not begin at the top of the window, so the place in the page is mapped
        // to the scene before the click.
        const QPoint link = page->mapToScene(QPointF(40, 80 * index + 40)).toPoint();
        QTest::mouseClick(&driver.window(), Qt::LeftButton, {}, link);
        // Waits for either outcome. A link that does go out is then reported by the next line at
        // once, and not by a wait for an alert that never comes.
        ASSERT_TRUE(waitUntil([&] { return driver.find(u"alert"_qs) || !desktop[index]->opened.empty(); }));
        EXPECT_TRUE(desktop[index]->opened.empty()) << "handed to the desktop";
        ASSERT_TRUE(driver.waitFor(u"alert"_qs));
        EXPECT_TRUE(driver.find(u"alertMessage"_qs)->property("text").toString().contains(links[index]));
        if (index == 0)
            driver.shoot(shotName("11-link-to-another-program"));
        ASSERT_TRUE(driver.tap(u"alertOk"_qs));
        ASSERT_TRUE(driver.waitGone(u"alert"_qs));
        EXPECT_TRUE(driver.find(u"browserWebView"_qs)) << "the page stays";
    }
    const QPoint mail = page->mapToScene(QPointF(40, 80 * 3 + 40)).toPoint();
    QTest::mouseClick(&driver.window(), Qt::LeftButton, {}, mail);
    ASSERT_TRUE(waitUntil([&] { return !desktop[3]->opened.empty(); }));
    // Compares the whole list, so the address must have gone out once only and unchanged.
    EXPECT_EQ(desktop[3]->opened, std::vector{QUrl(links[3])});
    EXPECT_FALSE(driver.find(u"alert"_qs));

    ASSERT_TRUE(driver.tap(u"close"_qs));
    ASSERT_TRUE(driver.waitGone(u"browserView"_qs));
    EXPECT_THAT(journeys::withoutWebEngineNotes(driver.warnings()), testing::IsEmpty());
}

// Runs every test above once for each device, and deviceName supplies the last part of the test's
// name.
INSTANTIATE_TEST_SUITE_P(Devices, FilesJourney, journeys::phoneAndTablet(), journeys::deviceName);

} // namespace
} // namespace kelvane
