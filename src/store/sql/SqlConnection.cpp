#include "store/sql/SqlConnection.h"

#include "store/StoreError.h"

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

void checkKey(const QByteArray& key)
{
    if (key.size() != keySize)
        throw StoreError(SQLITE_MISUSE, u"The key of the local store must have 16 bytes"_s);
}

} // namespace

std::unique_ptr<SqlConnection> SqlConnection::open(const QString& path, const QByteArray& key, Mode mode)
{
    checkKey(key);
    const int flags = SQLITE_OPEN_READWRITE | (mode == Mode::Create ? SQLITE_OPEN_CREATE : 0);
    sqlite3* handle = nullptr;
    const int opened = sqlite3_open_v2(QFile::encodeName(path).constData(), &handle, flags, nullptr);
    // The connection closes on every way out, also when opening failed half way.
    std::unique_ptr<SqlConnection> connection(new SqlConnection(handle));
    if (opened != SQLITE_OK)
        throw StoreError::of(handle, opened);
    if (const int keyed = sqlite3_key(handle, key.constData(), keySize); keyed != SQLITE_OK)
        throw StoreError::of(handle, keyed);
    connection->execute(openingPragmas);
    // The first read of a page is where a wrong key shows.
    SqlStatement probe = connection->prepare(u"SELECT count(*) FROM sqlite_master"_s);
    probe.next();
    return connection;
}

SqlConnection::~SqlConnection()
{
    sqlite3_close_v2(_connection);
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

void SqlConnection::rekey(const QByteArray& key)
{
    checkKey(key);
    if (const int result = sqlite3_rekey(_connection, key.constData(), keySize); result != SQLITE_OK)
        throw StoreError::of(_connection, result);
}

} // namespace kelvane
