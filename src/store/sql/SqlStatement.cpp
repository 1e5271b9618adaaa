/*
 * Wraps one SQLite statement from preparation to finalising. Values are bound by name, which index
 * turns into a position for the bindAt family, or by position directly; next then steps through
 * the rows, and the column readers read the current one. Two flags carry the state of a run:
 * _started lets the write hook run once, and _done keeps a finished statement from starting over.
 * Both fall back with reset, which must come before another run.
 */
#include "store/sql/SqlStatement.h"

#include "store/StoreError.h"
#include "store/sql/SqlWriteHook.h"

#include <sqlite3.h>

using namespace Qt::StringLiterals;

namespace kelvane {

SqlStatement::SqlStatement(sqlite3* connection, const QString& sql)
    : _connection(connection)
{
    if (!connection)
        throw StoreError(SQLITE_MISUSE, u"The local store is not open"_s);
    const QByteArray text = sql.toUtf8();
    // Only the first statement in the text is compiled, as the place where it ends is not asked
    // for. On failure SQLite leaves the handle null, so nothing is left to finalise when the
    // constructor throws.
    check(sqlite3_prepare_v2(connection, text.constData(), int(text.size()), &_statement, nullptr));
}

SqlStatement::~SqlStatement()
{
    sqlite3_finalize(_statement);
}

// The source gives up its handle, so its destructor finalises null, which SQLite takes as a no-op,
// and the statement is finalised once.
SqlStatement::SqlStatement(SqlStatement&& other) noexcept
    : _connection(other._connection)
    , _statement(std::exchange(other._statement, nullptr))
    , _done(other._done)
    , _started(other._started)
{}

int SqlStatement::index(const char* name) const
{
    const int found = sqlite3_bind_parameter_index(_statement, name);
    if (found == 0)
        throw StoreError(SQLITE_RANGE, u"The statement has no parameter %1"_s.arg(QString::fromUtf8(name)));
    return found;
}

// For calls whose one good result is SQLITE_OK. A step succeeds with SQLITE_ROW or SQLITE_DONE, so
// next judges its result itself.
void SqlStatement::check(int result) const
{
    if (result != SQLITE_OK)
        throw StoreError::of(_connection, result);
}

SqlStatement& SqlStatement::bind(const char* name, const QString& value)
{
    return bindAt(index(name), value);
}

SqlStatement& SqlStatement::bind(const char* name, const std::optional<QString>& value)
{
    return bindAt(index(name), value);
}

SqlStatement& SqlStatement::bind(const char* name, qint64 value)
{
    return bindAt(index(name), value);
}

SqlStatement& SqlStatement::bind(const char* name, double value)
{
    check(sqlite3_bind_double(_statement, index(name), value));
    return *this;
}

SqlStatement& SqlStatement::bindBlob(const char* name, const QByteArray& value)
{
    return bindBlobAt(index(name), value);
}

SqlStatement& SqlStatement::bindNull(const char* name)
{
    return bindNullAt(index(name));
}

SqlStatement& SqlStatement::bindAt(int position, const QString& value)
{
    // This buffer ends with the method, hence SQLITE_TRANSIENT below: SQLite makes its own copy
    // before the call returns.
    const QByteArray text = value.toUtf8();
    // An empty text is a text, not NULL: the pointer must not be null.
    check(sqlite3_bind_text(_statement, position, text.isNull() ? "" : text.constData(), int(text.size()),
                            SQLITE_TRANSIENT));
    return *this;
}

SqlStatement& SqlStatement::bindAt(int position, const std::optional<QString>& value)
{
    return value ? bindAt(position, *value) : bindNullAt(position);
}

SqlStatement& SqlStatement::bindAt(int position, qint64 value)
{
    check(sqlite3_bind_int64(_statement, position, value));
    return *this;
}

SqlStatement& SqlStatement::bindBlobAt(int position, const QByteArray& value)
{
    // Null and empty differ: QByteArray() binds NULL, while QByteArray("", 0) goes on and binds a
    // blob of no bytes.
    if (value.isNull())
        return bindNullAt(position);
    check(sqlite3_bind_blob(_statement, position, value.constData(), int(value.size()), SQLITE_TRANSIENT));
    return *this;
}

SqlStatement& SqlStatement::bindNullAt(int position)
{
    check(sqlite3_bind_null(_statement, position));
    return *this;
}

bool SqlStatement::next()
{
    // Stepping a finished statement again would make SQLite run it anew, so an insert would insert
    // twice. After the end or an error this returns false until reset.
    if (_done)
        return false;
    if (!_started) {
        _started = true;
        // Asked ahead of the first step only: an INSERT with RETURNING that yields three rows
        // takes four calls of next but meets the hook once.
        if (!sqlite3_stmt_readonly(_statement))
            beforeSqlWrite(sqlite3_sql(_statement));
    }
    const int result = sqlite3_step(_statement);
    if (result == SQLITE_ROW)
        return true;
    _done = true;
    if (result != SQLITE_DONE) {
        // The error text belongs to the connection until the next call; take it before resetting.
        const StoreError error = StoreError::of(_connection, result);
        sqlite3_reset(_statement);
        throw error;
    }
    return false;
}

void SqlStatement::run()
{
    while (next()) {
    }
}

void SqlStatement::reset()
{
    // The result is not checked, because SQLite repeats here the error of the last step, which
    // next has already thrown.
    sqlite3_reset(_statement);
    _done = false;
    _started = false;
}

void SqlStatement::clear()
{
    reset();
    // Resetting keeps the bindings; this sets every parameter to NULL, so no value of an earlier
    // run carries over.
    sqlite3_clear_bindings(_statement);
}

SqlStatement::Type SqlStatement::type(int column) const
{
    // Ask this before reading the value: once a reader such as text has converted it, SQLite no
    // longer defines the type.
    switch (sqlite3_column_type(_statement, column)) {
    case SQLITE_INTEGER:
        return Type::Integer;
    case SQLITE_FLOAT:
        return Type::Real;
    case SQLITE_TEXT:
        return Type::Text;
    case SQLITE_BLOB:
        return Type::Blob;
    default:
        return Type::Null;
    }
}

bool SqlStatement::isNull(int column) const
{
    return sqlite3_column_type(_statement, column) == SQLITE_NULL;
}

QString SqlStatement::text(int column) const
{
    // The text is fetched first, so that the byte count taken next is that of its UTF-8 form. NULL
    // gives a null pointer and a count of 0, hence a null string.
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(_statement, column));
    return QString::fromUtf8(bytes, sqlite3_column_bytes(_statement, column));
}

std::optional<QString> SqlStatement::optionalText(int column) const
{
    if (isNull(column))
        return std::nullopt;
    return text(column);
}

qint64 SqlStatement::integer(int column) const
{
    // SQLite converts what is not an integer, and NULL reads as 0; use isNull to tell the two
    // apart.
    return sqlite3_column_int64(_statement, column);
}

double SqlStatement::real(int column) const
{
    return sqlite3_column_double(_statement, column);
}

QByteArray SqlStatement::blob(int column) const
{
    if (isNull(column))
        return {};
    // SQLite returns a null pointer for a zero-length blob too, so NULL has to be ruled out
    // beforehand by type.
    const void* bytes = sqlite3_column_blob(_statement, column);
    const int size = sqlite3_column_bytes(_statement, column);
    // A zero-length blob is not NULL.
    return size == 0 ? QByteArray("", 0) : QByteArray(static_cast<const char*>(bytes), size);
}

QByteArrayView SqlStatement::bytes(int column) const
{
    // The blob call leaves a text in the encoding it was stored in, which is UTF-8.
    const void* bytes = sqlite3_column_blob(_statement, column);
    // NULL and a zero-length value both come out as an empty view.
    return {static_cast<const char*>(bytes), sqlite3_column_bytes(_statement, column)};
}

} // namespace kelvane
