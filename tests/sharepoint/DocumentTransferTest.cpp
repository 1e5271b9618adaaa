/*
 * Moves documents to and from a test server through SharePointService and checks the content, the
 * progress, the reported error and the files left on disk. Each test starts the server, asks for a
 * site and puts its document there with upload(), which waits for a callback. downloaded() waits
 * in the same way, while download() returns at once, so that a test can cancel through the handle.
 * Callbacks write into a shared outcome that they keep alive themselves, so one that comes late
 * still has somewhere to write.
 */
#include "TransportFixture.h"
#include "domain/context/DataManagerContext.h"
#include "domain/records/KelvaneWeb.h"
#include "sharepoint/soap/SharePointService.h"
#include "sharepoint/soap/SoapCore.h"
#include "support/Waiting.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

namespace kelvane {
namespace {

using standin::FaultKind;
using standin::SignInMode;
using enum ServiceAuthenticationMethodEnum;

class DocumentTransferTest : public TransportFixture
{
protected:
    // The content differs from run to run, so a test has to keep the bytes that it wants to
    // compare later.
    static QByteArray randomBytes(qsizetype size)
    {
        QByteArray bytes(size, Qt::Uninitialized);
        for (char& byte : bytes)
            byte = char(QRandomGenerator::global()->bounded(256));
        return bytes;
    }

    // The counter gives each call its own file, upload-1.bin and then upload-2.bin, so a second
    // upload in a test does not overwrite the source of the first. The QFile is closed on return,
    // which flushes the content before the upload opens the path.
    QString localFile(const QByteArray& content)
    {
        const QString path = scope.path(QStringLiteral("upload-%1.bin").arg(++_files));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return path;
    }

    // The folder is already percent-encoded and the name is joined as it stands, so pass a name
    // that needs no encoding.
    QString documentUrl(const QString& name) const
    {
        return address(QStringLiteral("sites/team/Shared%20Documents/") + name);
    }

    // Pass false for expectHandle when the transfer cannot start at once: the site still has to
    // log in, or the local file cannot be read.
    std::shared_ptr<Outcome<QString>> upload(const KelvaneSitePtr& site, const QString& path, const QString& url,
                                             bool expectHandle = true)
    {
        auto outcome = std::make_shared<Outcome<QString>>();
        const auto handle = SharePointService::getInstance().uploadPath(
            KelvaneWeb::placeholder(site), path, url,
            [outcome](const QString& address) {
                ++outcome->calls;
                outcome->result = address;
            },
            [outcome](const RemoteServiceError& error) {
                ++outcome->calls;
                outcome->error = error;
            });
        EXPECT_EQ(bool(handle), expectHandle);
        // Also satisfied when the callback ran before uploadPath returned, as calls is then
        // already above zero.
        EXPECT_TRUE(waitUntil([&] { return outcome->calls > 0; }));
        return outcome;
    }

    // Progress pairs are stored as total first and loaded second, the order in which the service
    // reports them.
    struct Download : Outcome<QString>
    {
        AsyncOperationPtr handle;
        std::vector<std::pair<qint64, qint64>> progress;
    };

    std::shared_ptr<Download> download(const KelvaneSitePtr& site, const QString& url, const QString& destination,
                                       ServiceContextPtr context = {})
    {
        auto outcome = std::make_shared<Download>();
        outcome->handle = SharePointService::getInstance().downloadUrl(
            url, site,
            [outcome](const QString& path) {
                ++outcome->calls;
                outcome->result = path;
            },
            [outcome](const RemoteServiceError& error) {
                ++outcome->calls;
                outcome->error = error;
            },
            [outcome](qint64 total, qint64 loaded) { outcome->progress.emplace_back(total, loaded); }, destination,
            std::move(context));
        return outcome;
    }

    // Waits for the end of the download and checks that it was reported once.
    std::shared_ptr<Download> downloaded(const KelvaneSitePtr& site, const QString& url, const QString& destination,
                                         ServiceContextPtr context = {})
    {
        auto outcome = download(site, url, destination, std::move(context));
        EXPECT_TRUE(waitUntil([&] { return outcome->calls > 0; }));
        // A second callback could still be queued after the first; handling the events now lets it
        // show in the count below.
        drainEvents();
        EXPECT_EQ(outcome->calls, 1);
        return outcome;
    }

    // Hidden and system files are listed too, so a partial file under such a name would be
    // noticed. A folder that does not exist gives an empty list.
    QStringList filesIn(const QString& folder) const
    {
        return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
    }

    // No test here creates this folder, so a successful download also shows that the missing
    // folders are made.
    QString cache() const { return scope.path(QStringLiteral("cache/1/list")); }

    // A file that cannot be opened reads as empty, so comparing with content that is not empty
    // fails for a missing file.
    static QByteArray contentOf(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private:
    int _files = 0;
};

TEST_F(DocumentTransferTest, AnUploadedDocumentComesBackWhole)
{
    startServer();
    const auto windows = site(WindowsBase);
    const QByteArray content = randomBytes(700 * 1024);
    const QString url = documentUrl(QStringLiteral("report.bin"));
    const auto sent = upload(windows, localFile(content), url);
    ASSERT_EQ(sent->result, url) << sent->error->toString();

    const QString destination = cache() + QStringLiteral("/report.bin");
    const auto fetched = downloaded(windows, url, destination);
    // The path is reported with the platform's separators, while the destination was given with
    // forward slashes.
    ASSERT_EQ(fetched->result, QDir::toNativeSeparators(destination));
    EXPECT_EQ(contentOf(destination), content);
    // The finished document is alone in the folder: nothing temporary stays beside it.
    EXPECT_EQ(filesIn(cache()), QStringList{QStringLiteral("report.bin")});
    ASSERT_FALSE(fetched->progress.empty());
    // The last report has to be complete: 700 * 1024 gives 716800 as both total and loaded.
    EXPECT_EQ(fetched->progress.back(), std::pair(qint64(content.size()), qint64(content.size())));

    // A second download replaces the first file.
    ASSERT_TRUE(upload(windows, localFile("short"), url)->result);
    ASSERT_TRUE(downloaded(windows, url, destination)->result);
    // Five bytes replace 716800, so a rest of the longer file would show here.
    EXPECT_EQ(contentOf(destination), QByteArray("short"));
}

TEST_F(DocumentTransferTest, AFailedDownloadStoresNothing)
{
    startServer();
    const auto windows = site(WindowsBase);
    const QString url = documentUrl(QStringLiteral("kept.bin"));
    ASSERT_TRUE(upload(windows, localFile(randomBytes(64 * 1024)), url)->result);
    const QString destination = cache() + QStringLiteral("/kept.bin");

    // All three failures in this test aim at the same destination, so the single look at the
    // folder at the end covers each of them.
    const auto missing = downloaded(windows, documentUrl(QStringLiteral("missing.bin")), destination);
    ASSERT_TRUE(missing->error);
    EXPECT_EQ(missing->error->errorID, 404);
    EXPECT_EQ(missing->error->message, QStringLiteral("Server returned status 404"));

    server->faults().add({.kind = FaultKind::CutBody, .method = QStringLiteral("GET"), .times = -1});
    EXPECT_TRUE(downloaded(windows, url, destination)->error);

    // Qt sends again on a new connection after a drop, and signs it in again: a few of those, and the download fails
    // as a transfer, without waiting for the idle time-out. The sign-in was never refused.
    server->faults().clear();
    server->faults().add({.kind = FaultKind::Drop, .method = QStringLiteral("GET"), .times = -1});
    // The record already holds the upload and the earlier downloads, so only requests from this
    // position on are counted.
    const auto before = server->record().size();
    const auto dropped = downloaded(windows, url, destination);
    ASSERT_TRUE(dropped->error);
    EXPECT_EQ(dropped->error->errorID, 2000) << dropped->error->toString();
    const auto sent = server->record().all();
    const auto signedIn = std::count_if(sent.begin() + before, sent.end(), [](const auto& request) {
        return request.method == u"GET" && !request.login.isEmpty();
    });
    // How often Qt sends again, and so signs a new connection in, depends on when it sees each drop.
    EXPECT_GE(signedIn, 1);
    // The opening request, then the NTLM handshake on each new connection, within the six sends that a request makes
    // at most, and one more that Qt's network thread may send before the stop reaches it.
    EXPECT_LE(sent.size() - before, 7u);
    // An empty folder means that neither a partial body nor the text of an error answer was
    // stored.
    EXPECT_TRUE(filesIn(cache()).isEmpty()) << filesIn(cache()).join(u' ');
}

TEST_F(DocumentTransferTest, ADocumentAtTheSizeLimitIsRefused)
{
    startServer();
    const auto windows = site(WindowsBase);
    const qint64 megabyte = 1024 * 1024;
    const QString large = documentUrl(QStringLiteral("large.bin"));
    const QString small = documentUrl(QStringLiteral("small.bin"));
    ASSERT_TRUE(upload(windows, localFile(randomBytes(megabyte)), large)->result);
    ASSERT_TRUE(upload(windows, localFile(randomBytes(megabyte - 1)), small)->result);

    auto context = std::make_shared<DataManagerContext>();
    // The limit counts units of 1024 * 1024 bytes and is itself refused: with 1, a document of
    // 1048576 bytes fails and one of 1048575 passes.
    context->setMaxDownloadSize(1);
    const auto refused = downloaded(windows, large, cache() + QStringLiteral("/large.bin"), context);
    ASSERT_TRUE(refused->error);
    EXPECT_EQ(refused->error->errorID, 600);
    // The message of error 600 is the bare file name, without address or explanation.
    EXPECT_EQ(refused->error->message, QStringLiteral("large.bin"));
    EXPECT_TRUE(downloaded(windows, small, cache() + QStringLiteral("/small.bin"), context)->result);

    // Zero lifts the limit. The context is shared, so the same object serves the next download
    // with its new value.
    context->setMaxDownloadSize(0);
    EXPECT_TRUE(downloaded(windows, large, cache() + QStringLiteral("/large.bin"), context)->result);
}

TEST_F(DocumentTransferTest, ACancelledDownloadReportsNothingAndLeavesNoFile)
{
    startServer();
    const auto windows = site(WindowsBase);
    const QString url = documentUrl(QStringLiteral("slow.bin"));
    ASSERT_TRUE(upload(windows, localFile(randomBytes(1024)), url)->result);
    server->faults().add({.kind = FaultKind::Hang, .method = QStringLiteral("GET")});

    const auto outcome = download(windows, url, cache() + QStringLiteral("/slow.bin"));
    ASSERT_TRUE(outcome->handle);
    // Cancelling has to meet a request that the server already holds; otherwise the test might
    // only cancel one that was never sent.
    ASSERT_TRUE(waitUntil([&] { return server->faults().hanging() == 1; }));
    outcome->handle->cancel();
    // Checked before any further events are handled, so nothing may be left for a later clean-up.
    EXPECT_TRUE(filesIn(cache()).isEmpty());
    // Letting the server go on and then handling the events gives a late answer its chance to
    // reach a callback, which must not happen.
    server->faults().releaseHangs();
    ASSERT_TRUE(waitUntil([&] { return server->faults().hanging() == 0; }));
    drainEvents();
    EXPECT_EQ(outcome->calls, 0);
}

TEST_F(DocumentTransferTest, AFormsSiteSignsInBeforeATransfer)
{
    startServer(options(SignInMode::Forms));
    const auto forms = site(FormBase);
    const QString url = documentUrl(QStringLiteral("forms.bin"));
    // The upload waits for the login, and so gives no handle.
    ASSERT_TRUE(upload(forms, localFile("forms"), url, false)->result);

    // Ending the session makes the download log in anew, which is why Login appears twice in the
    // sequence below.
    SharePointService::getInstance().core().endSession(*forms);
    const auto fetched = downloaded(forms, url, cache() + QStringLiteral("/forms.bin"));
    ASSERT_TRUE(fetched->result) << fetched->error->toString();
    EXPECT_EQ(contentOf(*fetched->result), QByteArray("forms"));

    QStringList sequence;
    // A transfer has no SOAP operation and is listed by its HTTP method instead.
    for (const auto& request : server->record().all())
        sequence.append(request.operation.isEmpty() ? request.method : request.operation);
    EXPECT_EQ(
        sequence,
        (QStringList{QStringLiteral("Login"), QStringLiteral("PUT"), QStringLiteral("Login"), QStringLiteral("GET")}));
}

TEST_F(DocumentTransferTest, ARefusedUploadFails)
{
    startServer();
    const auto readOnly = site(WindowsBase, visitor, visitorsPassword);
    const auto refused = upload(readOnly, localFile("nope"), documentUrl(QStringLiteral("nope.bin")));
    ASSERT_TRUE(refused->error);
    // The exact status is left open, but the message has to carry the same number as the code.
    EXPECT_GE(refused->error->errorID, 400);
    EXPECT_EQ(refused->error->message, QStringLiteral("Server returned status %1").arg(refused->error->errorID));

    // This path was never written: the upload ends in an error and gives no handle.
    const auto unreadable = upload(site(WindowsBase), scope.path(QStringLiteral("absent.bin")),
                                   documentUrl(QStringLiteral("absent.bin")), false);
    EXPECT_TRUE(unreadable->error);
}

} // namespace
} // namespace kelvane
