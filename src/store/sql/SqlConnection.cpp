#include "store/sql/SqlConnection.h"

#include "store/StoreError.h"

#include <QFile>

#include <openssl/evp.h>
#include <sqlite3.h>

using namespace Qt::StringLiterals;

namespace kelvane {
namespace {

constexpr int keySize = 16;

// The cipher settings come first, before anything reads a page. The compatibility setting is unknown to the
// engine of this platform, which ignores it, and keeps the file readable by later versions of the cipher.
const QString openingPragmas = uR"(
    PRAGMA cipher_compatibility = 3;
    PRAGMA cipher_page_size = 1024;
    PRAGMA page_size = 1024;
    PRAGMA auto_vacuum = NONE;
    PRAGMA cache_size = -16384;
    PRAGMA foreign_keys = OFF;
)"_s;

/// The cipher stretches a key with PBKDF2-HMAC-SHA1 over the salt in the file's first 16 bytes, in this many
/// rounds, to 32 bytes. A key given as the text x'<64 hexadecimal digits>' is taken as stretched already.
constexpr int saltSize = 16;
constexpr int stretchRounds = 64000;
constexpr int stretchedSize = 32;

void checkKey(const QByteArray& key)
{
    if (key.size() != keySize)
        throw StoreError(SQLITE_MISUSE, u"The key of the local store must have 16 bytes"_s);
}

} // namespace

std::unique_ptr<SqlConnection> SqlConnection::open(const QString& path, const QByteArray& key, Mode mode)
{
    checkKey(key);
    std::unique_ptr<SqlConnection> connection(new SqlConnection(path, key));
    connection->connect(mode);
    return connection;
}

std::unique_ptr<SqlConnection> SqlConnection::openStretched(const QString& path, const QByteArray& key,
                                                            const QByteArray& stretched)
{
    checkKey(key);
    if (stretched.size() != stretchedSize)
        throw StoreError(SQLITE_MISUSE, u"A stretched key of the local store must have 32 bytes"_s);
    std::unique_ptr<SqlConnection> connection(new SqlConnection(path, key));
    connection->connect(Mode::Existing, "x'" + stretched.toHex() + '\'');
    return connection;
}

QByteArray SqlConnection::stretchKey(const QString& path, const QByteArray& key)
{
    checkKey(key);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw StoreError(SQLITE_CANTOPEN, u"The local store cannot be read: %1"_s.arg(file.errorString()));
    const QByteArray salt = file.read(saltSize);
    if (salt.size() != saltSize)
        throw StoreError(SQLITE_NOTADB, u"The local store is too short to hold its salt"_s);
    QByteArray stretched(stretchedSize, Qt::Uninitialized);
    const int done = PKCS5_PBKDF2_HMAC_SHA1(
        key.constData(), int(key.size()), reinterpret_cast<const unsigned char*>(salt.constData()), saltSize,
        stretchRounds, stretchedSize, reinterpret_cast<unsigned char*>(stretched.data()));
    if (done != 1)
        throw StoreError(SQLITE_ERROR, u"The key of the local store cannot be stretched"_s);
    return stretched;
}

SqlConnection::SqlConnection(QString path, QByteArray key)
    : _path(std::move(path))
    , _key(std::move(key))
{}

void SqlConnection::connect(Mode mode, const QByteArray& keyText)
{
    const int flags = SQLITE_OPEN_READWRITE | (mode == Mode::Create ? SQLITE_OPEN_CREATE : 0);
    // The handle is kept at once, so that it closes on every way out, also when opening failed half way.
    const int opened = sqlite3_open_v2(QFile::encodeName(_path).constData(), &_connection, flags, nullptr);
    if (opened != SQLITE_OK)
        throw StoreError::of(_connection, opened);
    const int keyed = keyText.isEmpty() ? sqlite3_key(_connection, _key.constData(), keySize)
                                        : sqlite3_key(_connection, keyText.constData(), int(keyText.size()));
    if (keyed != SQLITE_OK)
        throw StoreError::of(_connection, keyed);
    execute(openingPragmas);
    // The first read of a page is where a wrong key shows.
    prepare(u"SELECT count(*) FROM sqlite_master"_s).next();
}

void SqlConnection::close()
{
    _prepared.clear();
    sqlite3_close_v2(_connection);
    _connection = nullptr;
}

SqlConnection::~SqlConnection()
{
    close();
}

void SqlConnection::execute(const QString& sql)
{
    const QByteArray text = sql.toUtf8();
    char* message = nullptr;
    const int result = sqlite3_exec(_connection, text.constData(), nullptr, nullptr, &message);
    if (result != SQLITE_OK) {
        StoreError error(result, QString::fromUtf8(message ? message : sqlite3_errstr(result)));
        sqlite3_free(message);
        throw error;
    }
}

qint64 SqlConnection::lastInsertRowId() const
{
    return sqlite3_last_insert_rowid(_connection);
}

int SqlConnection::changes() const
{
    return sqlite3_changes(_connection);
}

bool SqlConnection::inTransaction() const
{
    return sqlite3_get_autocommit(_connection) == 0;
}

SqlStatement& SqlConnection::prepared(const QString& sql)
{
    std::shared_ptr<SqlStatement>& statement = _prepared[sql];
    if (!statement)
        statement = std::make_shared<SqlStatement>(_connection, sql);
    else
        statement->clear();
    return *statement;
}

SqlConnection::Version SqlConnection::version()
{
    SqlStatement& dataVersion = prepared(u"PRAGMA data_version"_s);
    const Version version{.ownChanges = sqlite3_total_changes(_connection),
                          .otherCommits = dataVersion.next() ? dataVersion.integer(0) : -1};
    // A statement left on its row would hold the file's read lock.
    dataVersion.reset();
    return version;
}

void SqlConnection::rekey(const QByteArray& key)
{
    checkKey(key);
    if (const int result = sqlite3_rekey(_connection, key.constData(), keySize); result != SQLITE_OK)
        throw StoreError::of(_connection, result);
    // The engine reports success also when it could not rewrite the file, as when another connection holds it, and
    // then writes with the new key what it reads with the old. So the file is read with the new key on its own...
    try {
        open(_path, key, Mode::Existing);
    } catch (const StoreError& error) {
        // ...and when that fails, this connection starts again on the old key, which the file still has.
        close();
        connect(Mode::Existing);
        throw StoreError(error.errorID == SQLITE_NOTADB ? SQLITE_BUSY : error.errorID,
                         u"The local data could not be encrypted with the new key"_s);
    }
    _key = key;
}

} // namespace kelvane
