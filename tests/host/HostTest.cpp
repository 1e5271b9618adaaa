// The real bridge over loopback: the client against the stand-in host.

#include "BridgeFixture.h"
#include "FakeHost.h"
#include "UrlRecorder.h"
#include "host/StandinHost.h"
#include "host/WebSignIn.h"
#include "shell/host/Android.h"
#include "support/Waiting.h"

#include <QDir>
#include <QFile>
#include <QTcpSocket>

namespace kelvane {
namespace {

class HostTest : public BridgeFixture
{
protected:
    // The host has to run before the bridge starts, since Init takes the port from the file the
    // host writes. Both are given the same documents folder.
    void SetUp() override
    {
        host = std::make_unique<standin::StandinHost>(standin::HostOptions{.documentsDir = documents()});
        ASSERT_TRUE(host->start()) << host->errorString().toStdString();
        initBridge();
    }

    void TearDown() override { host.reset(); }

    static void writeFile(const QString& path)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
        file.write("bytes");
    }

    /// What the host answers to raw bytes.
    QByteArray exchange(const QByteArray& request)
    {
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, host->port());
        EXPECT_TRUE(waitUntil([&] { return socket.state() == QAbstractSocket::ConnectedState; }));
        socket.write(request);
        // The host closes once it has replied, so a closed socket means that the reply is
        // complete. What has arrived can still be read afterwards.
        EXPECT_TRUE(waitUntil([&] { return socket.state() == QAbstractSocket::UnconnectedState; }));
        return socket.readAll();
    }

    std::unique_ptr<standin::StandinHost> host;
};

TEST_F(HostTest, AnswersThePingAndKeepsItsPortFileForTheNextStart)
{
    EXPECT_TRUE(Android::isSupported());
    EXPECT_EQ(Android::port(), host->port());
    EXPECT_EQ(host->portFilePath(), Android::portFilePath());
    // The client consumed the file in SetUp, so its presence shows that the host wrote it again.
    // The restart below needs it, or Init would find no port.
    ASSERT_TRUE(waitUntil([&] { return QFile::exists(host->portFilePath()); })) << "written again once consumed";

    scope.restart();
    initBridge();
    EXPECT_TRUE(Android::isSupported());

    host->stop();
    EXPECT_FALSE(QFile::exists(host->portFilePath())) << "a host that has stopped leaves no port behind";
}

TEST_F(HostTest, OpensFilesOfTheSharedFolderAndNothingElse)
{
    // Takes over file addresses for this test, so that opening a document reaches the recorder
    // instead of a desktop program.
    const UrlRecorder desktop(QStringLiteral("file"));
    const QString document = shared() + QStringLiteral("/Report 2024.docx");
    writeFile(document);
    ASSERT_TRUE(QDir().mkpath(shared() + QStringLiteral("/sub")));
    writeFile(shared() + QStringLiteral("/sub/inner.txt"));
    const QString outside = scope.path(QStringLiteral("outside.txt"));
    writeFile(outside);
    // This link and the next lie inside the shared folder but lead out of it, so comparing the
    // text of the path alone would let them through.
    ASSERT_TRUE(QFile::link(outside, shared() + QStringLiteral("/link.txt")));
    ASSERT_TRUE(QFile::link(scope.path(QString()), shared() + QStringLiteral("/up")));
    // Without a slash the file lands beside the folder, as "KelvaneSibling.txt", where a plain
    // comparison of prefixes would still match.
    writeFile(shared() + QStringLiteral("Sibling.txt"));

    EXPECT_TRUE(openFile(document).empty());
    // A ".." is accepted as long as the path it resolves to stays inside the folder.
    EXPECT_TRUE(openFile(shared() + QStringLiteral("/sub/../sub/inner.txt")).empty());
    ASSERT_EQ(desktop.opened.size(), 2u);
    EXPECT_EQ(desktop.opened[0], QUrl::fromLocalFile(QFileInfo(document).canonicalFilePath()));

    // Paths that do not lead to something below the shared folder get 1001, and paths inside it
    // that name no file get 1002. A missing file elsewhere gets 1001 just like an existing one, so
    // the answer does not reveal what lies outside.
    const struct
    {
        const char* name;
        QString path;
        int error;
    } refused[] = {
        {"a file elsewhere", outside, 1001},
        {"a way out by ..", shared() + QStringLiteral("/../outside.txt"), 1001},
        {"a link that leads out", shared() + QStringLiteral("/link.txt"), 1001},
        {"a folder link that leads out", shared() + QStringLiteral("/up/outside.txt"), 1001},
        {"a folder whose name only begins like it", shared() + QStringLiteral("Sibling.txt"), 1001},
        {"a relative path", QStringLiteral("Kelvane/Report 2024.docx"), 1001},
        {"an empty path", QString(), 1001},
        {"a missing file", shared() + QStringLiteral("/missing.docx"), 1002},
        {"a missing file elsewhere", scope.path(QStringLiteral("missing.docx")), 1001},
        {"the folder itself", shared(), 1001},
        {"a folder inside", shared() + QStringLiteral("/sub"), 1002},
    };
    for (const auto& test : refused)
        EXPECT_EQ(openFile(test.path), std::vector<int>{test.error}) << test.name;
    EXPECT_EQ(desktop.opened.size(), 2u) << "nothing refused reached the desktop";
}

TEST_F(HostTest, RefusesWhatItDoesNotUnderstand)
{
    const QByteArray badCommand = FakeHost::ints({1000});
    EXPECT_EQ(exchange(FakeHost::ints({999})), badCommand);
    EXPECT_EQ(exchange(FakeHost::ints({Android::OPEN_FILE_DEFAULT, -1})), badCommand);
    // So many units would need 4 * 2^30 = 2^32 bytes, which is 0 when cut to 32 bits. The host has
    // to refuse from the length alone, since the units never come.
    EXPECT_EQ(exchange(FakeHost::ints({Android::OPEN_FILE_DEFAULT, 1 << 30})), badCommand);
    // The unit does not fit in 16 bits. Cut down to them it would be 0x41, a plain "A", so it has
    // to be refused rather than shortened.
    EXPECT_EQ(exchange(FakeHost::ints({Android::OPEN_FILE_DEFAULT, 1, 0x10041})), badCommand);
    EXPECT_EQ(exchange(FakeHost::ints({Android::WEBVIEW_LOGIN}) + FakeHost::text(QStringLiteral("https://a.example/"))),
              badCommand)
        << "no cookie name";

    bool opened = false;
    QObject::connect(host.get(), &standin::StandinHost::signInOpened, host.get(), [&] { opened = true; });
    for (const QString& url :
         {QStringLiteral("file:///etc/passwd"), QStringLiteral("javascript:alert(1)"), QStringLiteral("not a url")}) {
        // The refusal reaches the caller as one cancel, the same outcome as a sign-in the user
        // gives up.
        const LoginOutcome outcome = login(url);
        EXPECT_EQ(outcome.cancels, 1) << url.toStdString();
    }
    EXPECT_FALSE(opened) << "only web pages get a sign-in window";
}

} // namespace
} // namespace kelvane
