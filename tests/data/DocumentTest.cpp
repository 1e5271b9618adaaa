/*
 * Downloads documents through the data manager from a test server and checks what lands in the
 * cache, then copies files into the local files folder and checks the names that cached files get.
 * A test picks its item with document, changes the server's side with onServer or withModel, and
 * starts a transfer with download, whose record tells whether an answer came before the call
 * returned. An item describes the version it was read at, so after a change of version on the
 * server it has to be fetched again.
 */
#include "FrameFixture.h"
#include "data/documents/CacheFiles.h"
#include "data/sync/SyncManager.h"
#include "demo/DemoSite.h"
#include "domain/util/Utilities.h"
#include "support/Waiting.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace kelvane::testing {
namespace {

// A file that cannot be opened reads as empty, so a comparison that could be met by empty content
// needs its own check that the content is there.
QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

class DocumentTest : public FrameFixture
{
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        root = rootWeb();
        ASSERT_TRUE(root);
        library = fullList(root, u"Shared Documents"_s);
        ASSERT_TRUE(library);
    }

    // Reads the library's items afresh from the server, so a change made by onServer is seen, and
    // matches the name without regard to case. A miss is recorded as a failure and gives null,
    // which callers assert on before use.
    KelvaneItemPtr document(const QString& fileName)
    {
        auto context = std::make_shared<DataManagerContext>();
        context->setForceOnline(true);
        Reported<std::optional<KelvaneItems>> page;
        dataManager->getItemCollection(library, page.success(), page.failure(), {}, {}, {}, context);
        EXPECT_TRUE(waitFor([&] { return page.done(); }));
        if (page.result && page.result->has_value())
            for (const auto& item : **page.result)
                if (item->documentName().value_or(QString()).compare(fileName, Qt::CaseInsensitive) == 0)
                    return item;
        ADD_FAILURE() << "no document " << fileName.toStdString();
        return nullptr;
    }

    // Runs the change on the items whose name matches exactly, unlike document, which ignores
    // case. With no match nothing is called and nothing fails, so a test that reads through it
    // checks the outcome.
    template<typename Change>
    void onServer(const QString& fileName, Change&& change)
    {
        server->withModel([&](standin::SiteModel& model) {
            auto* list = model.web(standin::demo::teamSitePath)->list(u"Shared Documents"_s);
            for (auto& [id, item] : list->items)
                if (item.leafName == fileName)
                    change(item);
        });
    }

    struct Download : Reported<std::optional<QString>>
    {
        AsyncOperationPtr handle;
        // Callbacks counted when download returned: 0 while the transfer is still to come, 1 for
        // an answer given at once, -1 until the call is made.
        int beforeReturn = -1;
    };

    std::shared_ptr<Download> download(const KelvaneItemPtr& item, DataManagerContextPtr context = {})
    {
        auto made = std::make_shared<Download>();
        made->handle =
            dataManager->download(item, made->success(), made->failure(), {}, {}, false, false, std::move(context));
        // Taken before any events are processed, so a call counted here was made inside the data
        // manager's download.
        made->beforeReturn = made->calls;
        return made;
    }

    KelvaneWebPtr root;
    KelvaneListPtr library;
};

TEST_F(DocumentTest, ADownloadedDocumentOpensFromTheCacheAtOnce)
{
    const auto budget = document(u"Budget 2014.csv"_s);
    ASSERT_TRUE(budget);

    EXPECT_FALSE(SyncManager::getInstance().isScheduled());
    const auto first = download(budget);
    EXPECT_EQ(first->beforeReturn, 0);
    EXPECT_TRUE(first->handle);
    wait(*first);
    ASSERT_FALSE(first->error) << first->error->toString().toStdString();
    // The outer optional says that success was reported, the inner one that there is a file.
    const QString path = **first->result;
    EXPECT_EQ(path, budget->getLocalFolderPath() + u"/Budget 2014.csv"_s) << "the cached name is decoded";
    EXPECT_FALSE(contentOf(path).isEmpty());
    const auto fetched = requestsTo(u"Budget 2014.csv"_s, u"GET"_s);
    EXPECT_EQ(fetched, 1);
    EXPECT_TRUE(SyncManager::getInstance().isScheduled()) << "a download for the user arms the next run";

    const auto second = download(budget);
    EXPECT_EQ(second->beforeReturn, 1);
    EXPECT_FALSE(second->handle);
    EXPECT_EQ(**second->result, path);
    // Pending events run first, so a request sent behind the cached answer would be counted.
    drainEvents();
    EXPECT_EQ(requestsTo(u"Budget 2014.csv"_s, u"GET"_s), fetched);
}

// "#" ends a raw path, and 128 Cyrillic letters fill more than a file name on the disk holds.
TEST_F(DocumentTest, NamesOfEveryKindArriveWholeAndAreFoundAgain)
{
    for (const QString& name :
         {u"Notes #2.txt"_s, u"100% R&D + Q&A; Anna's ~draft.txt"_s, standin::demo::longCyrillicName()}) {
        SCOPED_TRACE(name.toStdString());
        const auto item = document(name);
        ASSERT_TRUE(item);
        QByteArray expected;
        onServer(name, [&](standin::ItemRecord& record) { expected = record.content; });
        ASSERT_FALSE(expected.isEmpty());

        const auto fetched = download(item);
        wait(*fetched);
        ASSERT_FALSE(fetched->error) << fetched->error->toString().toStdString();
        const QString path = **fetched->result;
        EXPECT_EQ(contentOf(path), expected);
        const QString fileName = QFileInfo(path).fileName();
        EXPECT_LE(fileName.toUtf8().size(), 255);
        // The limit is in bytes of UTF-8, not letters: 128 two-byte Cyrillic letters already need
        // 256. Names within it must keep their text, while a longer one is checked for the limit
        // alone.
        if (name.toUtf8().size() <= 255) {
            EXPECT_EQ(fileName, Utilities::safePathComponent(name));
        }
        // Hidden files are listed too, so a leftover whose name begins with a dot would show.
        EXPECT_EQ(QDir(item->getLocalFolderPath()).entryList(QDir::Files | QDir::Hidden), QStringList{fileName})
            << "no temporary file is left";

        const auto again = download(item);
        EXPECT_EQ(again->beforeReturn, 1) << "from the cache";
        EXPECT_EQ(**again->result, path);
    }
}

TEST_F(DocumentTest, ANewVersionReplacesTheCopyOfTheOldOne)
{
    const auto older = document(u"Welcome.txt"_s);
    ASSERT_TRUE(older);
    const auto first = download(older);
    wait(*first);
    ASSERT_TRUE(first->result);
    const QString oldFolder = older->getLocalFolderPath();
    // Another letter case is still the same file.
    ASSERT_TRUE(QFile::rename(**first->result, oldFolder + u"/WELCOME.TXT"_s));

    onServer(u"Welcome.txt"_s, [](standin::ItemRecord& item) {
        ++item.version;
        item.content = "Welcome, version two.\n";
    });
    // The older item still points at the folder of its own version; a fresh one is needed to get
    // the new folder.
    const auto newer = document(u"Welcome.txt"_s);
    ASSERT_TRUE(newer);
    ASSERT_NE(newer->getLocalFolderPath(), oldFolder);
    const auto second = download(newer);
    wait(*second);
    ASSERT_TRUE(second->result);
    EXPECT_EQ(contentOf(**second->result), "Welcome, version two.\n");
    // Lets the clearing of the old folder finish if it follows the report of success. The folder
    // must go although its file was renamed.
    drainEvents();
    EXPECT_FALSE(QDir(oldFolder).exists());
    EXPECT_TRUE(QFile::exists(**second->result));
}

TEST_F(DocumentTest, OnlyASynchronisingDownloadIsHeldToTheSizeLimit)
{
    // A picture: the server sends it as it is, with its size announced.
    library = fullList(root, u"Team Pictures"_s);
    ASSERT_TRUE(library);
    const auto logo = document(u"Logo.png"_s);
    ASSERT_TRUE(logo);
    QByteArray big(6 * 1024 * 1024, Qt::Uninitialized);
    for (qsizetype at = 0; at < big.size(); ++at)
        big[at] = char((at * 7919) >> 3);
    server->withModel([&](standin::SiteModel& model) {
        auto* list = model.web(standin::demo::teamSitePath)->list(u"Team Pictures"_s);
        for (auto& [id, item] : list->items)
            if (item.leafName == u"Logo.png"_s)
                item.content = big;
    });

    auto synchronizing = std::make_shared<DataManagerContext>();
    synchronizing->setSynchronizing(true);
    synchronizing->setMaxDownloadSize(5);
    // The 6 MiB picture is over the limit of 5 while synchronising and is refused with error 600,
    // leaving no file. The same item without that context then arrives in full.
    const auto limited = download(logo, synchronizing);
    wait(*limited);
    ASSERT_TRUE(limited->error);
    EXPECT_EQ(limited->error->errorID, 600);
    EXPECT_FALSE(QFile::exists(logo->getLocalFolderPath() + u"/Logo.png"_s));

    const auto opened = download(logo);
    wait(*opened);
    ASSERT_FALSE(opened->error);
    EXPECT_EQ(contentOf(**opened->result), big);
}

TEST_F(DocumentTest, ALargeTextThatPacksWellArrivesWhole)
{
    // A text that the server would send compressed to a client that asks for it, far smaller than it is.
    const auto budget = document(u"Budget 2014.csv"_s);
    ASSERT_TRUE(budget);
    QByteArray rows;
    // Stops at the first whole row past 6 MiB: 224,695 rows of 28 bytes make 6,291,460.
    while (rows.size() < 6 * 1024 * 1024)
        rows += "Travel;Q1;1200.00;approved;\n";
    server->withModel([&](standin::SiteModel& model) {
        auto* list = model.web(standin::demo::teamSitePath)->list(u"Shared Documents"_s);
        for (auto& [id, item] : list->items)
            if (item.leafName == u"Budget 2014.csv"_s)
                item.content = rows;
    });

    const auto fetched = download(budget);
    wait(*fetched);
    ASSERT_FALSE(fetched->error);
    EXPECT_EQ(contentOf(**fetched->result), rows);
}

TEST_F(DocumentTest, ACancelledDownloadReportsNothingAndLeavesNoFile)
{
    const auto budget = document(u"Budget 2014.csv"_s);
    ASSERT_TRUE(budget);
    server->faults().add({.kind = standin::FaultKind::Hang, .method = u"GET"_s, .pathContains = u"Budget"_s});

    const auto cancelled = download(budget);
    ASSERT_TRUE(cancelled->handle);
    // The request has to be at the server before the cancel, or the test would cover a download
    // that never set out.
    ASSERT_TRUE(waitFor([&] { return server->faults().hanging() == 1; }));
    cancelled->handle->cancel();
    // The held answer is let go and the clock moved on, so a late reply, a timeout or a retry has
    // its chance to call back.
    server->faults().releaseHangs();
    drainEvents();
    advance(60000);
    drainEvents();
    EXPECT_EQ(cancelled->calls, 0);
    EXPECT_FALSE(QFile::exists(budget->getLocalFolderPath() + u"/Budget 2014.csv"_s));
}

TEST_F(DocumentTest, AListItemWithoutAnAttachmentHasNothingToFetch)
{
    const auto tasks = fullList(root, u"Generated Items"_s);
    ASSERT_TRUE(tasks);
    Reported<std::optional<KelvaneItems>> page;
    dataManager->getItemCollection(tasks, page.success(), page.failure());
    wait(page);
    ASSERT_TRUE(page.result && page.result->has_value());
    // Forgets the requests that read the list, so the count below covers the download alone.
    server->record().clear();

    const auto nothing = download((*page.result)->first());
    EXPECT_EQ(nothing->beforeReturn, 1);
    EXPECT_FALSE(nothing->handle);
    EXPECT_FALSE(nothing->result->has_value());
    drainEvents();
    EXPECT_EQ(server->record().size(), 0);
}

TEST_F(DocumentTest, LocalFilesStartEmptyAndTakeCopies)
{
    EXPECT_TRUE(dataManager->getLocalFileItems().isEmpty());
    EXPECT_TRUE(QDir(Utilities::getLocalFilesPath()).exists());

    const QString source = scope.path(u"report.txt"_s);
    // Large enough for progress to be reported more than once, while the file already there must
    // be overwritten, not kept beside the new one.
    writeFile(source, QByteArray(600 * 1024, 'r'));
    writeFile(Utilities::getLocalFilesPath() + u"report.txt"_s, "an older copy");

    std::optional<QString> copied;
    std::vector<std::pair<qint64, qint64>> progress;
    std::optional<DataManagerError> failed;
    dataManager->copyToLocalfiles(
        source, [&](const QString& path) { copied = path; },
        [&](qint64 total, qint64 loaded) { progress.emplace_back(total, loaded); },
        [&](const DataManagerError& error) { failed = error; });
    EXPECT_FALSE(copied) << "the copy runs in the background";
    ASSERT_TRUE(waitFor([&] { return copied || failed; }));
    ASSERT_FALSE(failed) << failed->toString().toStdString();
    EXPECT_EQ(QDir::cleanPath(*copied), QDir::cleanPath(Utilities::getLocalFilesPath() + u"report.txt"_s));
    EXPECT_EQ(contentOf(*copied), contentOf(source));
    ASSERT_GT(progress.size(), 1);
    EXPECT_EQ(progress.back(), std::make_pair(qint64(600 * 1024), qint64(600 * 1024)));

    // Without callbacks the copy is made all the same, here into a folder of its own.
    dataManager->copyToLocalfiles(source, {}, {}, {}, u"Kept"_s);
    // With no callback to wait for, the listing shows when the copy is there.
    ASSERT_TRUE(waitFor([&] { return dataManager->getLocalFileItems(u"Kept"_s).size() == 1; }));
    // The two are report.txt and the folder Kept, so the older copy was replaced.
    EXPECT_EQ(dataManager->getLocalFileItems().size(), 2);
}

TEST_F(DocumentTest, CopiesStayInsideTheLocalFiles)
{
    const QString source = scope.path(u"note.txt"_s);
    writeFile(source, "note");
    int calls = 0;
    std::optional<DataManagerError> failed;
    dataManager->copyToLocalfiles(
        scope.path(u"missing.txt"_s), [&](const QString&) { ++calls; }, {}, [&](const DataManagerError&) { ++calls; });
    // The folder name climbs out of the local files: the copy must fail and write nothing there. A
    // source that is missing, as above, calls neither callback.
    dataManager->copyToLocalfiles(
        source, [&](const QString&) { ++calls; }, {}, [&](const DataManagerError& error) { failed = error; },
        u"../../outside"_s);
    drainEvents();
    EXPECT_EQ(calls, 0) << "a missing source reports nothing";
    EXPECT_TRUE(failed);
    EXPECT_FALSE(QFile::exists(QDir::cleanPath(Utilities::getLocalFilesPath() + u"../../outside/note.txt"_s)));
    EXPECT_TRUE(dataManager->getLocalFileItems(u"../.."_s).isEmpty());
}

TEST(DocumentNameTest, ACachedFileIsOneDecodedNameInsideItsFolder)
{
    // Decoding is given up where it would change the path: %2F and %5C would bring in separators
    // and %2E%2E would become the parent folder, so those names stay encoded as a whole. A query
    // is cut off.
    const std::pair<const char*, QString> cases[] = {
        {"http://host/sites/team/Shared%20Documents/Budget%202014.csv", u"Budget 2014.csv"_s},
        {"http://host/Lists/Tasks/Attachments/1/R%C3%A9sum%C3%A9.txt?version=2", u"Résumé.txt"_s},
        {"http://host/Lists/Tasks/Attachments/1/..%2F..%2Fkey.data", u"..%2F..%2Fkey.data"_s},
        {"http://host/Lists/Tasks/Attachments/1/%2E%2E", u"%2E%2E"_s},
        {"http://host/Lists/Tasks/Attachments/1/a%5Cb.txt", u"a%5Cb.txt"_s},
    };
    for (const auto& [url, name] : cases)
        EXPECT_EQ(datamanager::cachedFileName(QString::fromLatin1(url)), name) << url;
}

TEST(DocumentNameTest, ANameTooLongForTheDiskIsShortenedAndStillItsOwn)
{
    const auto address = [](const QString& name) {
        return u"http://host/sites/team/Lib/"_s + QString::fromLatin1(QUrl::toPercentEncoding(name));
    };
    const QString cyrillic = standin::demo::longCyrillicName();
    // The lengths sit around 255 bytes: 250 letters with .txt make 254 and with b.txt exactly 255,
    // while 300 are too long. Those two long names share their stem and must still come out
    // different; 200 letters of three bytes show that bytes are what counts.
    const QString names[] = {
        cyrillic,
        cyrillic.left(127),
        QString(250, u'a') + u".txt"_s,
        QString(250, u'a') + u"b.txt"_s,
        QString(300, u'a') + u".txt"_s,
        QString(300, u'a') + u".docx"_s,
        QString(100, u'%') + u".txt"_s,
        QString(200, QChar(0x65E5)) + u".pdf"_s,
    };
    QSet<QString> seen;
    for (const QString& name : names) {
        SCOPED_TRACE(name.left(20).toStdString());
        const QString cached = datamanager::cachedFileName(address(name));
        EXPECT_LE(cached.toUtf8().size(), 255);
        EXPECT_EQ(datamanager::cachedFileName(address(name)), cached) << "found again under the same name";
        EXPECT_FALSE(seen.contains(cached)) << "no other document's name";
        seen.insert(cached);
        // A name with a percent sign is left out of this check, since it may stay encoded.
        if (name.toUtf8().size() <= 255 && !name.contains(u'%')) {
            EXPECT_EQ(cached, name) << "a name that fits stays as it is";
        } else if (name.contains(u'.')) {
            EXPECT_TRUE(cached.endsWith(name.mid(name.lastIndexOf(u'.')))) << "the extension stays";
        }
    }
}

} // namespace
} // namespace kelvane::testing
