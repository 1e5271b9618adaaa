// Damaged answers, stored records and host replies from fixed seeds: nothing crashes or hangs, and nothing is
// written outside the storage folder.

#include "World.h"
#include "shell/host/Android.h"
#include "shell/host/BridgeFrames.h"
#include "store/StoreFiles.h"
#include "store/key/EncryptionKeyManager.h"
#include "store/sql/SqlConnection.h"
#include "support/Waiting.h"

#include <QDir>
#include <QDirIterator>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QTcpSocket>

using namespace Qt::StringLiterals;

namespace kelvane::faults {
namespace {

// Number of parts the seeds of each suite are split into. Part 0 runs seeds 1, 3, 5 and so on,
// part 1 runs 2, 4, 6, so together they take each seed once. The loops step by this number and the
// suites are instantiated over Range(0, slices); if the two disagreed, seeds would be left out or
// run twice.
constexpr int slices = 2;

/// Files below the folder, relative to it.
QStringList filesBelow(const QString& folder)
{
    QStringList files;
    QDirIterator walk(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (walk.hasNext())
        files << QDir(folder).relativeFilePath(walk.next());
    return files;
}

/// Nothing but the storage folder holds files, and no hostile path made one in any folder above it.
void expectContained(World& world)
{
    QStringList outside;
    // Paths are relative to the scope's folder, and the slash in the prefix keeps a sibling such
    // as "storage2/x" from passing as stored.
    for (const QString& file : filesBelow(world.scope.path({})))
        if (!file.startsWith(u"storage/"_s))
            outside << file;
    // The climb begins in the storage folder itself and ends when cdUp() fails at the root of the
    // file system. Folders above hold files of others, so only names containing the marker count
    // there, and entryList() looks at one level at a time.
    QDir above(world.scope.path(u"storage"_s));
    do {
        for (const QString& file : above.entryList({u"*kelvane-escape*"_s}, QDir::Files | QDir::Hidden))
            outside << above.filePath(file);
    } while (above.cdUp());
    expectNone("files outside the storage folder", outside);
}

/// Whether a synchronisation never ended, which the scenario reports among its problems.
void expectNoHang(Scenario& scenario)
{
    // The text has to stay the same as the one Scenario::synchronise() adds, because
    // QStringList::contains() compares whole entries.
    EXPECT_FALSE(scenario.problems().contains(u"a synchronisation did not end"_s));
}

// The parameter is the part of the seeds to run, not a seed.
class MutatedAnswers : public ::testing::TestWithParam<int>
{
};

TEST_P(MutatedAnswers, NeitherCrashNorHangNorWriteOutsideTheStorageFolder)
{
    for (quint32 seed = 1 + GetParam(); seed <= 24; seed += slices) {
        SCOPED_TRACE(::testing::Message() << "seed " << seed);
        World world;
        ASSERT_TRUE(world.scenario.prepare()) << world.scenario.problems().join(u' ').toStdString();
        // Added after prepare(), so the site and its lists are stored from undamaged answers and
        // the damage starts with the first synchronisation.
        world.server->faults().add({.kind = standin::FaultKind::Mutate, .times = -1, .seed = seed * 7919});
        world.scenario.run();
        // Whatever was stored reads back.
        world.scenario.differences();
        // What differences() returned is dropped: damaged answers may leave the store unlike the
        // server, and the call is there for its reads.
        expectNoHang(world.scenario);
        expectContained(world);
    }
}

INSTANTIATE_TEST_SUITE_P(Slices, MutatedAnswers, ::testing::Range(0, slices));

/// Damages about a third of the blobs of every table: stored records with flipped bytes, cut short, or gone.
void damageStoredRecords(QRandomGenerator& random)
{
    const auto key = EncryptionKeyManager::instance().getEncryptionKey(std::nullopt);
    ASSERT_TRUE(key);
    auto connection = SqlConnection::open(StoreFiles::databasePath(), *key, SqlConnection::Mode::Existing);
    QStringList tables;
    // The statement lives as long as the loop, so it is gone before the updates below begin. The
    // same holds for the reads of columns and rows.
    for (SqlStatement names = connection->prepare(u"SELECT name FROM sqlite_master WHERE type = 'table'"_s);
         names.next();)
        tables << names.text(0);
    for (const QString& table : tables) {
        // The names come from the file's own schema.
        QStringList blobs;
        // In table_info column 1 is the column's name and column 2 its declared type, which SQLite
        // keeps as the schema spells it, hence the compare without case.
        for (SqlStatement columns = connection->prepare(u"PRAGMA table_info(%1)"_s.arg(table)); columns.next();)
            if (columns.text(2).compare(u"BLOB"_s, Qt::CaseInsensitive) == 0)
                blobs << columns.text(1);
        for (const QString& column : blobs) {
            // The rows are read completely before one is changed, so no SELECT walks a table while
            // its rows are rewritten.
            QList<std::pair<qint64, QByteArray>> rows;
            for (SqlStatement read = connection->prepare(u"SELECT rowid, %1 FROM %2"_s.arg(column, table));
                 read.next();)
                rows.append({read.integer(0), read.blob(1)});
            for (auto [row, bytes] : rows) {
                if (random.bounded(3) != 0)
                    continue;
                // Of the chosen blobs a quarter become 0 to 15 copies of one byte, and the rest
                // are cut or get 1 to 6 bytes overwritten in about equal shares. Empty blobs have
                // to end here, since the other branches draw a position below the size.
                if (bytes.isEmpty() || random.bounded(4) == 0)
                    bytes = QByteArray(int(random.bounded(16)), char(random.bounded(256)));
                else if (random.bounded(2) == 0)
                    bytes.truncate(random.bounded(bytes.size()));
                else
                    for (int flip = 1 + int(random.bounded(6)); flip > 0; --flip)
                        bytes[random.bounded(bytes.size())] = char(random.bounded(256));
                // SQLite cannot bind the names of tables and columns, so these are put into the
                // text while the values are bound.
                connection->prepare(u"UPDATE %1 SET %2 = :bytes WHERE rowid = :row"_s.arg(table, column))
                    .bindBlob(":bytes", bytes)
                    .bind(":row", row)
                    .run();
            }
        }
    }
}

class DamagedRecords : public ::testing::TestWithParam<int>
{
};

TEST_P(DamagedRecords, AreErrorsThatNeitherCrashNorHang)
{
    for (quint32 seed = 1 + GetParam(); seed <= 12; seed += slices) {
        SCOPED_TRACE(::testing::Message() << "seed " << seed);
        World world;
        ASSERT_TRUE(world.scenario.prepare()) << world.scenario.problems().join(u' ').toStdString();
        world.scenario.firstSynchronisation();
        world.scenario.editOffline();
        // The first synchronisation and the offline edits come before this, so that the damage
        // meets stored items and queued changes. The file is damaged between the restart and
        // reopen().
        world.scope.restart();
        QRandomGenerator random(seed);
        damageStoredRecords(random);
        // A store that no longer opens is an accepted end: reopen() turns exceptions into problems
        // and returns false.
        if (!world.scenario.reopen())
            continue;
        world.scenario.run();
        world.scenario.differences();
        world.scenario.lostChanges();
        expectNoHang(world.scenario);
        expectContained(world);
    }
}

INSTANTIATE_TEST_SUITE_P(Slices, DamagedRecords, ::testing::Range(0, slices));

// Writes each value as four bytes, highest first: 1001 becomes 00 00 03 E9. A character takes four
// bytes as well.
QByteArray ints(std::initializer_list<qint32> values)
{
    QByteArray bytes;
    for (const qint32 value : values)
        for (int shift = 24; shift >= 0; shift -= 8)
            bytes.append(char((value >> shift) & 0xFF));
    return bytes;
}

/// A reply of the host, damaged: flipped bytes, a cut, a stretch repeated, or a length that lies.
QByteArray damagedReply(QRandomGenerator& random)
{
    // A sign-in reply is the code, the number of characters and then the characters, so the one
    // with "a=b" has 4 + 4 + 3 * 4 = 20 bytes. The others have four or eight bytes, so positions
    // can be drawn from each of them.
    const QByteArray replies[] = {
        ints({Android::PONG}),
        ints({0}),
        ints({1001}),
        ints({Android::LOGIN_SUCCEED, 3, 'a', '=', 'b'}),
        ints({Android::LOGIN_SUCCEED, 0}),
    };
    QByteArray reply = replies[random.bounded(int(std::size(replies)))];
    switch (random.bounded(4)) {
    case 0:
        for (int flip = 1 + int(random.bounded(4)); flip > 0; --flip)
            reply[random.bounded(reply.size())] = char(random.bounded(256));
        break;
    case 1:
        // The new size is drawn below the old one, so at least one byte goes and the reply may
        // become empty.
        reply.truncate(random.bounded(reply.size()));
        break;
    case 2:
        reply += reply.mid(random.bounded(reply.size()));
        break;
    default: {
        // Lengths that are negative, larger than what follows, or that overflow when multiplied by
        // four: 0x40000000 * 4 is 2^32, which is 0 in 32 bits. A reply of four bytes has no length
        // field and stays as it is.
        static const qint32 lengths[] = {-1, 0x7FFFFFFF, std::numeric_limits<qint32>::min(), 0x40000000, 4, 1000};
        if (reply.size() >= 8)
            reply.replace(4, 4, ints({lengths[random.bounded(int(std::size(lengths)))]}));
        break;
    }
    }
    return reply;
}

TEST(MutatedHostReplies, AreReadOnlyAsFarAsTheyHoldWhatTheySay)
{
    QRandomGenerator random(20240514);
    for (int round = 0; round < 5000; ++round) {
        const QByteArray reply = damagedReply(random);
        SCOPED_TRACE(reply.toHex().toStdString());
        if (const auto code = bridge::decodeCodeReply(reply)) {
            EXPECT_EQ(reply.size(), 4);
        }
        if (const auto login = bridge::decodeLoginReply(reply)) {
            // Without a cookie the reply is the code alone. With one, the size has to match to the
            // byte: "a=b" needs 8 + 4 * 3 = 20, so neither missing nor surplus bytes are accepted.
            const qsizetype expected = login->cookie ? 8 + 4 * login->cookie->size() : 4;
            EXPECT_EQ(reply.size(), expected);
        }
        bridge::portFromText(reply);
    }
}

/// A host on loopback that answers each request with the next damaged reply and closes.
class DamagingHost : public QObject
{
public:
    // The generator is kept by reference in the handlers and has to outlive the host. Listening
    // without a port number lets the system choose a free one, which port() tells.
    explicit DamagingHost(QRandomGenerator& random)
    {
        _server.listen(QHostAddress::LocalHost);
        connect(&_server, &QTcpServer::newConnection, this, [this, &random] {
            while (QTcpSocket* socket = _server.nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket, &random] {
                    socket->readAll();
                    ++_replies;
                    socket->write(damagedReply(random));
                    // Closes only after the written reply has gone out. The request itself is read
                    // and ignored.
                    socket->disconnectFromHost();
                });
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }
    quint16 port() const { return _server.serverPort(); }
    int replies() const { return _replies; }

private:
    QTcpServer _server;
    int _replies = 0;
};

TEST(MutatedHostReplies, OverTheBridgeEndEachSignInExactlyOnce)
{
    TestScope scope;
    QRandomGenerator random(20240515);
    DamagingHost host(random);
    // The port file has to be there before Init(), whose ping already goes to this host.
    QDir().mkpath(QFileInfo(Android::portFilePath()).absolutePath());
    QFile portFile(Android::portFilePath());
    ASSERT_TRUE(portFile.open(QIODevice::WriteOnly));
    portFile.write(QByteArray::number(host.port()));
    portFile.close();
    Android::Init();

    for (int round = 0; round < 40; ++round) {
        // Success and failure count alike, so a sign-in that reports both, or one of them twice,
        // shows as 2.
        int endings = 0;
        Android::openLoginDialog(
            u"https://example.test/"_s, {}, [&](const QString&) { ++endings; }, [&] { ++endings; });
        ASSERT_TRUE(waitUntil([&] { return endings > 0; })) << "round " << round;
        // The wait stops at the first ending; a second one still under way gets its chance to
        // arrive here.
        drainEvents();
        EXPECT_EQ(endings, 1) << "round " << round;
    }
    // The ping of Init, then each sign-in.
    EXPECT_EQ(host.replies(), 41);
}

} // namespace
} // namespace kelvane::faults
