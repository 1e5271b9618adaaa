/*
 * Drives the store through first start, restart, password change and damaged files, then checks
 * the files on disk as well as what the store returns. The tests share one pattern: initialize and
 * insert a site, call scope.restart() to end the run, alter or copy a file, and initialize again.
 * Two files must agree for a store to open: the database and key.data, whose first byte tells
 * whether a password is needed. A third, key.stretched, exists only while no password is set. Some
 * tests go past the store and open the database through SqlConnection with the key from
 * EncryptionKeyManager.
 */
#include "StoreFixture.h"
#include "store/StoreError.h"
#include "store/key/EncryptionKeyManager.h"
#include "store/sql/SqlConnection.h"

#include <QFile>
#include <QFileInfo>

#include <future>

using namespace Qt::StringLiterals;
using testing::ElementsAre;

namespace kelvane {
namespace {

class StoreFileTest : public StoreTest
{
protected:
    /// The tables of the file, opened with the key as the store makes it.
    QStringList tables(const std::optional<QString>& password = std::nullopt)
    {
        // The result is dereferenced below without a check, so call this only after the store has
        // been initialized and with the password it was given.
        const auto key = EncryptionKeyManager::instance().getEncryptionKey(password);
        auto connection =
            SqlConnection::open(storageFile(u"Database30.sqlite3"_s), *key, SqlConnection::Mode::Existing);
        // SQLite itself adds sqlite_sequence when a table uses AUTOINCREMENT, so it is left out.
        // ORDER BY gives the fixed order that the comparison with a literal list needs.
        auto select = connection->prepare(u"SELECT name FROM sqlite_master WHERE type = 'table' "
                                          "AND name <> 'sqlite_sequence' ORDER BY name"_s);
        QStringList names;
        while (select.next())
            names << select.text(0);
        return names;
    }
};

TEST_F(StoreFileTest, FirstStartWithoutPasswordKeysTheFileWithTheSalt)
{
    EXPECT_FALSE(store().storageExists());
    store().initialize();

    const QByteArray keyFile = fileBytes(u"key.data"_s);
    // A fatal check, because the byte access and the slice below rely on the length. Byte 0 is the
    // password flag, 0 here and 1 in a store with a password; bytes 1 to 16 are the database key
    // as long as there is no password.
    ASSERT_EQ(keyFile.size(), 33);
    EXPECT_EQ(keyFile.at(0), 0);
    EXPECT_FALSE(store().storageRequiresPassword());
    // Opening the file directly with bytes 1 to 16 of the key file shows every table.
    auto connection =
        SqlConnection::open(storageFile(u"Database30.sqlite3"_s), keyFile.mid(1, 16), SqlConnection::Mode::Existing);
    // The names are in SQLite's binary order, where capitals sort before small letters:
    // "ItemUpdates" precedes "Items" because 'U' is less than 's', and "ListSettings" precedes
    // "Lists" for the same reason. A new table must be added here at its place in that order.
    EXPECT_EQ(tables(),
              (QStringList{u"Groups"_s, u"ItemUpdates"_s, u"Items"_s, u"ListSettings"_s, u"Lists"_s, u"Sites"_s,
                           u"Users"_s, u"WebSettings"_s, u"Webs"_s}));

    // Only the owner may enter the folder or read the key.
    EXPECT_EQ(QFileInfo(scope.path(u"storage"_s)).permissions() & 0x0077, 0);
    // Qt reports the owner's rights under both the Owner and the User flags when the process owns
    // the file, so both pairs are expected. The mask 0x0077 used for the folder covers the group
    // and other bits.
    EXPECT_EQ(QFile::permissions(storageFile(u"key.data"_s)),
              QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
}

TEST_F(StoreFileTest, APasswordProtectsTheStoreAcrossRestarts)
{
    store().initialize(u"Secret-42"_s);
    auto site = makeSite(u"Kept"_s, u"https://example.test"_s);
    store().insertSite(*site);
    EXPECT_EQ(fileBytes(u"key.data"_s).at(0), 1);

    // The password is tested in a new run before anything is opened, so the answers must come from
    // the files and not from a key still held in memory.
    scope.restart();
    EXPECT_TRUE(store().storageExists());
    EXPECT_TRUE(store().storageRequiresPassword());
    EXPECT_TRUE(store().storageTestPassword(u"Secret-42"_s));
    EXPECT_FALSE(store().storageTestPassword(u"Secret-43"_s));
    EXPECT_FALSE(store().storageTestPassword(u""_s));
    // An empty password and no password at all are separate inputs, and both must be refused.
    EXPECT_FALSE(store().storageTestPassword(std::nullopt));

    EXPECT_THROW(store().initialize(u"Wrong-Password1"_s), StoreError);
    EXPECT_THROW(store().initialize(), StoreError);
    // A failed initialize leaves the store closed, so reads throw instead of returning nothing.
    // The right password then opens it in the same run, without another restart.
    EXPECT_THROW(store().getSiteCollection(), StoreError);
    store().initialize(u"Secret-42"_s);
    const auto sites = store().getSiteCollection();
    ASSERT_TRUE(sites);
    EXPECT_EQ(sites->first()->title, u"Kept"_s);
}

TEST_F(StoreFileTest, TheFileShowsNoStoredTextInTheClear)
{
    store().initialize();
    auto site = makeSite(u"Quarterly Zebra Plans"_s, u"https://zebra.example.test"_s);
    site->password = u"Hunter2-Plain"_s;
    store().insertSite(*site);
    scope.restart();

    const QByteArray bytes = fileBytes(u"Database30.sqlite3"_s);
    ASSERT_FALSE(bytes.isEmpty());
    // A plain SQLite file starts with this text, so its absence shows that the header is encrypted
    // along with the pages.
    EXPECT_FALSE(bytes.contains("SQLite format 3"));
    EXPECT_FALSE(bytes.contains("Quarterly Zebra Plans"));
    EXPECT_FALSE(bytes.contains("zebra.example"));
    EXPECT_FALSE(bytes.contains("Hunter2-Plain"));
    // Base64 would hide the password from the plain search above without protecting it, so that
    // form is searched for too.
    EXPECT_FALSE(bytes.contains(QByteArray("Hunter2-Plain").toBase64()));
}

TEST_F(StoreFileTest, ALaterStartKeepsTablesAndDropsTheOldQueueTable)
{
    store().initialize();
    auto site = makeSite(u"Kept"_s, u"https://example.test"_s);
    store().insertSite(*site);
    {
        // The block closes this second connection before the store is opened again.
        const auto key = EncryptionKeyManager::instance().getEncryptionKey(std::nullopt);
        auto connection =
            SqlConnection::open(storageFile(u"Database30.sqlite3"_s), *key, SqlConnection::Mode::Existing);
        // The name differs from the live queue table by one letter: "ItemsUpdates" must be dropped
        // at the next start, while "ItemUpdates" and its row must stay.
        connection->execute(u"CREATE TABLE ItemsUpdates (x INTEGER)"_s);
        connection->execute(
            u"INSERT INTO ItemUpdates (iu_uniqueId, iu_updateState, iu_updateAttempt) VALUES ('{kept}', 0, 0)"_s);
    }
    reopen();
    EXPECT_FALSE(tables().contains(u"ItemsUpdates"_s));
    EXPECT_TRUE(store().getSiteCollection());
    // The row inserted by hand is the only one in the queue, so deleting it leaves the queue
    // empty, which is what the true result stands for.
    EXPECT_TRUE(store().deleteItemUpdate(nullptr, u"{kept}"_s, 0)) << "the queue was emptied";
}

TEST_F(StoreFileTest, AStoreThatCannotBeOpenedReplacesNothing)
{
    // Garbage where the database should be.
    QFile::remove(storageFile(u"Database30.sqlite3"_s));
    store().initialize();
    scope.restart();
    QByteArray garbage(4096, 'x');
    {
        QFile file(storageFile(u"Database30.sqlite3"_s));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(garbage);
    }
    // Copied before the failing start, to show that neither the database nor its key is rewritten
    // when opening fails.
    const QByteArray keyFile = fileBytes(u"key.data"_s);
    EXPECT_THROW(store().initialize(), StoreError);
    EXPECT_EQ(fileBytes(u"Database30.sqlite3"_s), garbage);
    EXPECT_EQ(fileBytes(u"key.data"_s), keyFile);
}

TEST_F(StoreFileTest, AStoreOpenedAheadIsTheOneThatInitializeUses)
{
    store().initialize();
    auto site = makeSite(u"Kept"_s, u"https://example.test"_s);
    store().insertSite(*site);
    scope.restart();

    // The future must be kept in a variable. One from std::async waits in its destructor, so
    // dropping it would finish the early opening before initialize starts, and the two would never
    // overlap.
    const auto opening = std::async(std::launch::async, store().openingAhead());
    store().initialize();
    const auto sites = store().getSiteCollection();
    ASSERT_TRUE(sites);
    EXPECT_EQ(sites->first()->title, u"Kept"_s);

    // A damaged file fails on the early opening's thread; initialize meets the failure again, and the file stays.
    scope.restart();
    const QByteArray garbage(4096, 'x');
    {
        QFile file(storageFile(u"Database30.sqlite3"_s));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(garbage);
    }
    // Nothing calls get() on this future, so an exception thrown on that thread would stay inside
    // it. The failure has to come out of initialize.
    const auto failing = std::async(std::launch::async, store().openingAhead());
    EXPECT_THROW(store().initialize(), StoreError);
    EXPECT_EQ(fileBytes(u"Database30.sqlite3"_s), garbage);
}

TEST_F(StoreFileTest, AStoreWithoutAPasswordKeepsItsStretchedKeyUntilAPasswordIsSet)
{
    store().initialize();
    store().insertSite(*makeSite(u"Kept"_s, u"https://example.test"_s));
    const QString database = storageFile(u"Database30.sqlite3"_s);
    const QByteArray key = *EncryptionKeyManager::instance().getEncryptionKey(std::nullopt);
    const QByteArray kept = fileBytes(u"key.stretched"_s);
    ASSERT_EQ(kept.size(), 32);
    EXPECT_EQ(QFile::permissions(storageFile(u"key.stretched"_s)) & 0x0077, 0);

    // The kept key is the one that the cipher stretches from the key, and opens the file; another does not.
    EXPECT_EQ(SqlConnection::stretchKey(database, key), kept);
    // A count yields one row even for an empty table, so this checks that the file can be read
    // with the key, not that it holds sites.
    EXPECT_EQ(SqlConnection::openStretched(database, key, kept)->prepare(u"SELECT count(*) FROM sites"_s).next(), true);
    QByteArray wrong = kept;
    // Flips the lowest bit of the first byte: the length stays 32 and only one bit is wrong, so a
    // check of the size alone would not catch it.
    wrong[0] = char(wrong[0] ^ 1);
    EXPECT_THROW(SqlConnection::openStretched(database, key, wrong), StoreError);

    // A kept key that no longer fits is stretched anew at the early opening, and the store opens all the same.
    scope.restart();
    {
        // WriteOnly truncates the file, so the wrong key replaces the kept one entirely.
        QFile file(storageFile(u"key.stretched"_s));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(wrong);
    }
    const auto opening = std::async(std::launch::async, store().openingAhead());
    store().initialize();
    ASSERT_TRUE(store().getSiteCollection());
    EXPECT_EQ(store().getSiteCollection()->size(), 1);
    EXPECT_EQ(fileBytes(u"key.stretched"_s), kept);

    // Once a password protects the store, nothing opens it without the password.
    store().storageChangePassword(u"Secret-42"_s);
    // The kept key opens the database without any password, so it has to go as soon as one is set.
    // The check after the last initialize shows that opening with the password does not write it
    // again.
    EXPECT_FALSE(QFile::exists(storageFile(u"key.stretched"_s)));
    scope.restart();
    EXPECT_FALSE(store().openingAhead()) << "a store with a password is opened only with it";
    EXPECT_THROW(store().initialize(), StoreError);
    store().initialize(u"Secret-42"_s);
    EXPECT_EQ(store().getSiteCollection()->size(), 1);
    EXPECT_FALSE(QFile::exists(storageFile(u"key.stretched"_s)));
}

TEST_F(StoreFileTest, AMissingOrShortKeyFileBesideTheDatabaseIsAnError)
{
    store().initialize();
    store().insertSite(*makeSite(u"Kept"_s, u"https://example.test"_s));
    scope.restart();
    const QByteArray database = fileBytes(u"Database30.sqlite3"_s);
    const QByteArray keyFile = fileBytes(u"key.data"_s);

    ASSERT_TRUE(QFile::remove(storageFile(u"key.data"_s)));
    scope.restart();
    // Without key.data the store reports that no password is needed, so this answer cannot reveal
    // the loss; initialize has to.
    EXPECT_FALSE(store().storageRequiresPassword());
    EXPECT_THROW(store().initialize(), StoreError);
    EXPECT_FALSE(QFile::exists(storageFile(u"key.data"_s))) << "a new key file would hide the loss";

    {
        QFile file(storageFile(u"key.data"_s));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The first 20 bytes are the flag, the 16 bytes of the database key and 3 more. The key is
        // therefore complete, yet the file must still be refused for its length and left as it is.
        file.write(keyFile.left(20));
    }
    scope.restart();
    EXPECT_THROW(store().initialize(), StoreError);
    EXPECT_EQ(fileBytes(u"key.data"_s), keyFile.left(20));
    EXPECT_EQ(fileBytes(u"Database30.sqlite3"_s), database);

    {
        QFile file(storageFile(u"key.data"_s));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(keyFile);
    }
    // With all 33 bytes back the same database opens, so the failed starts did no lasting harm.
    reopen();
    EXPECT_TRUE(store().getSiteCollection());
}

TEST_F(StoreFileTest, CreatingAStoreReplacesAnEarlierKeyFile)
{
    // The stale file has the right length, so only its content can show that it was replaced.
    // There is no database beside it, which is what makes this a creation and not the error of the
    // test before.
    const QByteArray stale(33, char(7));
    QDir().mkpath(scope.path(u"storage"_s));
    {
        QFile file(storageFile(u"key.data"_s));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(stale);
    }
    scope.restart();
    store().initialize(u"Secret-42"_s);
    const QByteArray keyFile = fileBytes(u"key.data"_s);
    EXPECT_EQ(keyFile.size(), 33);
    EXPECT_EQ(keyFile.at(0), 1);
    // Byte 0 changes from 7 to 1 in any case, so only the bytes after it prove that new key
    // material was written.
    EXPECT_NE(keyFile.mid(1), stale.mid(1));
}

} // namespace
} // namespace kelvane
