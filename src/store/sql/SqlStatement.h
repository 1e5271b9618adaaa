#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

struct sqlite3;
struct sqlite3_stmt;

namespace kelvane {

/// One prepared SQL statement. Values go in only as named parameters; a failing step throws a StoreError.
///
/// Parameters are named as in the SQL text, ":title". Naming one that the text lacks is a fault of the statement
/// and throws as well, so that a value is never silently dropped.
class SqlStatement
{
public:
    SqlStatement(sqlite3* connection, const QString& sql);
    ~SqlStatement();
    SqlStatement(SqlStatement&& other) noexcept;
    SqlStatement& operator=(SqlStatement&&) = delete;
    SqlStatement(const SqlStatement&) = delete;
    SqlStatement& operator=(const SqlStatement&) = delete;

    SqlStatement& bind(const char* name, const QString& value);
    /// Nothing binds NULL.
    SqlStatement& bind(const char* name, const std::optional<QString>& value);
    SqlStatement& bind(const char* name, qint64 value);
    SqlStatement& bind(const char* name, int value) { return bind(name, qint64(value)); }
    SqlStatement& bind(const char* name, bool value) { return bind(name, qint64(value ? 1 : 0)); }
    SqlStatement& bind(const char* name, double value);
    /// As a blob; a null array binds NULL.
    SqlStatement& bindBlob(const char* name, const QByteArray& value);
    SqlStatement& bindNull(const char* name);

    /// The same by a parameter's position, which SQLite counts from 1 in the order in which the text first names
    /// each: for a statement of many rows, whose names would otherwise be looked up one by one among hundreds.
    SqlStatement& bindAt(int position, const QString& value);
    SqlStatement& bindAt(int position, const std::optional<QString>& value);
    SqlStatement& bindAt(int position, qint64 value);
    SqlStatement& bindAt(int position, int value) { return bindAt(position, qint64(value)); }
    SqlStatement& bindAt(int position, bool value) { return bindAt(position, qint64(value ? 1 : 0)); }
    SqlStatement& bindBlobAt(int position, const QByteArray& value);
    SqlStatement& bindNullAt(int position);
    /// The position of the named parameter; throws when the text has none of the name.
    int position(const char* name) const { return index(name); }

    /// Runs to the next row: true when there is one, false when the statement is done.
    bool next();
    /// Runs a statement that returns no rows.
    void run();
    /// Makes the statement ready to run again; the bound values stay.
    void reset();
    /// Makes the statement ready to run again with no values bound.
    void clear();

    enum class Type {
        Null,
        Integer,
        Real,
        Text,
        Blob,
    };
    /// The kind of the column's value in the current row.
    Type type(int column) const;
    bool isNull(int column) const;
    QString text(int column) const;
    /// Nothing for NULL.
    std::optional<QString> optionalText(int column) const;
    qint64 integer(int column) const;
    double real(int column) const;
    /// A null array for NULL.
    QByteArray blob(int column) const;
    /// The bytes of a text (UTF-8) or blob as they lie in the engine, valid until the statement moves on.
    QByteArrayView bytes(int column) const;

private:
    int index(const char* name) const;
    void check(int result) const;

    sqlite3* _connection;
    sqlite3_stmt* _statement = nullptr;
    bool _done = false;
    /// Stepped since it was prepared or reset: a write counts once a run.
    bool _started = false;
};

} // namespace kelvane
