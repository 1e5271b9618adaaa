#include "shell/host/Android.h"
#include "support/ProgramDriver.h"
#include "support/Waiting.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace kelvane {
namespace {

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A store that is there but cannot be read: the alert says so, and the files stay as they were.
TEST(StartUp, AStoreThatCannotBeOpenedIsReportedAndLeftAlone)
{
    ProgramDriver driver({.width = 360, .height = 640, .dotsPerInch = 160});
    driver.start();
    ASSERT_TRUE(driver.waitFor(u"passwordDialog"_qs));
    // Past the help, and no password.
    ASSERT_TRUE(driver.tap(u"ok"_qs));
    ASSERT_TRUE(driver.tap(u"ok"_qs));
    ASSERT_TRUE(driver.waitGone(u"passwordDialog"_qs));
    ASSERT_TRUE(driver.waitFor(u"siteRow_0"_qs));
    driver.quit();

    const QString database = QDir(driver.storagePath()).filePath(u"Database30.sqlite3"_qs);
    const QString keyFile = QDir(driver.storagePath()).filePath(u"key.data"_qs);
    const QByteArray damaged(8192, '\x5a');
    {
        QFile file(database);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(damaged);
    }
    const QByteArray key = bytesOf(keyFile);

    driver.start();
    ASSERT_TRUE(driver.waitFor(u"alert"_qs));
    const QStringList texts = driver.texts(u"alert"_qs);
    ASSERT_FALSE(texts.isEmpty());
    EXPECT_TRUE(texts.first().startsWith(u"The local store of your sites could not be opened"_qs)) << texts.first();
    EXPECT_FALSE(driver.find(u"siteRow_0"_qs));
    driver.shoot(u"phone-store-failed"_qs);
    EXPECT_EQ(bytesOf(database), damaged);
    EXPECT_EQ(bytesOf(keyFile), key);
}

// The real program, twice on one storage folder: the second says so and ends, the first goes on.
TEST(StartUp, ASecondProgramOnTheSameFolderSaysSoAndEnds)
{
    const QTemporaryDir folder;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"QT_QPA_PLATFORM"_qs, u"offscreen"_qs);
    const QStringList arguments{u"--data-dir"_qs, folder.filePath(u"storage"_qs), u"--documents-dir"_qs,
                                folder.filePath(u"documents"_qs)};
    QProcess first;
    first.setProcessEnvironment(environment);
    first.start(QStringLiteral(KELVANE_PROGRAM), arguments);
    ASSERT_TRUE(first.waitForStarted());
    // The first holds the folder once its lock file is there.
    const QString lock = QDir(folder.filePath(u"storage"_qs)).filePath(u"kelvane.lock"_qs);
    for (int i = 0; i < 300 && !QFile::exists(lock); ++i)
        first.waitForFinished(50);
    ASSERT_TRUE(QFile::exists(lock));

    QProcess second;
    second.setProcessEnvironment(environment);
    second.start(QStringLiteral(KELVANE_PROGRAM), arguments);
    ASSERT_TRUE(second.waitForFinished(30000));
    EXPECT_NE(second.exitCode(), 0);
    EXPECT_TRUE(second.readAllStandardError().contains("already running"));
    EXPECT_EQ(first.state(), QProcess::Running);

    first.kill();
    first.waitForFinished();
}

// The window's start pings the native host at the port that the host left in the documents folder, and takes the
// port file away.
TEST(StartUp, PingsTheHostWhoseFileItFinds)
{
    ProgramDriver driver({.width = 360, .height = 640, .dotsPerInch = 160});
    QTcpServer host;
    ASSERT_TRUE(host.listen(QHostAddress(QHostAddress::LocalHost)));
    QByteArray request;
    QObject::connect(&host, &QTcpServer::newConnection, &host, [&] {
        QTcpSocket* socket = host.nextPendingConnection();
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [&request, socket] {
            request += socket->readAll();
            // 1003: the answer to a ping.
            socket->write(QByteArray::fromHex("000003eb"));
            socket->disconnectFromHost();
        });
    });
    const QString portFile = Android::portFilePath();
    ASSERT_TRUE(QDir().mkpath(QFileInfo(portFile).path()));
    {
        QFile file(portFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray::number(host.serverPort()));
    }
    EXPECT_FALSE(Android::isSupported());

    driver.start();
    ASSERT_TRUE(waitUntil([] { return Android::isSupported(); }));
    // 102: ping, without an argument.
    EXPECT_EQ(request, QByteArray::fromHex("00000066"));
    EXPECT_EQ(Android::port(), host.serverPort());
    EXPECT_FALSE(QFile::exists(portFile));
    ASSERT_TRUE(driver.waitFor(u"passwordDialog"_qs));
}

} // namespace
} // namespace kelvane
