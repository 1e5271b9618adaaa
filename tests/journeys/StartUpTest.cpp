#include "support/ProgramDriver.h"

#include <QDir>
#include <QFile>
#include <QProcess>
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

} // namespace
} // namespace kelvane
