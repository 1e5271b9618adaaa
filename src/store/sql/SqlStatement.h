#pragma once

#include <QByteArray>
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

    /// Runs to the next row: true when there is one, false when the statement is done.
    bool next();
    /// Runs a statement that returns no rows.
    void run();
    /// Makes the statement ready to run again; the bound values stay.
    void reset();
    /// Makes the statement ready to run again with no values bound.
    void clear();

    bool isNull(int column) const;
    QString text(int column) const;
    /// Nothing for NULL.
    std::optional<QString> optionalText(int column) const;
    qint64 integer(int column) const;
    double real(int column) const;
    /// A null array for NULL.
    QByteArray blob(int column) const;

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
