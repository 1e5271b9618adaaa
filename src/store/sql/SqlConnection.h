#pragma once

#include "store/sql/SqlStatement.h"

#include <QByteArray>
#include <QString>

#include <memory>

struct sqlite3;

namespace kelvane {

/// One connection to an encrypted database file, closed when it goes.
class SqlConnection
{
public:
    enum class Mode {
        /// The file must exist.
        Existing,
        /// The file is made when it is missing.
        Create,
    };

    /// Opens the file with the 16-byte key, 1024-byte pages and auto-compaction off, and reads it once so that a
    /// wrong key fails here. Throws a StoreError, having closed what it opened; a file that it made is left empty.
    static std::unique_ptr<SqlConnection> open(const QString& path, const QByteArray& key, Mode mode);

    ~SqlConnection();
    SqlConnection(const SqlConnection&) = delete;
    SqlConnection& operator=(const SqlConnection&) = delete;

    /// A statement to bind values to and run.
    SqlStatement prepare(const QString& sql) { return {_connection, sql}; }
    /// Runs SQL that takes no values.
    void execute(const QString& sql);

    qint64 lastInsertRowId() const;
    /// The rows that the last statement inserted, changed or deleted.
    int changes() const;
    bool inTransaction() const;

    /// Encrypts the whole file anew with another 16-byte key. It either succeeds whole or throws and leaves the old
    /// key, with the connection still open on it.
    void rekey(const QByteArray& key);

private:
    friend class SqlTransaction;

    SqlConnection(QString path, QByteArray key);
    void connect(SqlConnection::Mode mode);
    void close();

    QString _path;
    /// Held while the connection is open, which holds it as well, to open again after a failed new key.
    QByteArray _key;
    sqlite3* _connection = nullptr;
    /// Open savepoints, which name the next one.
    int _savepoints = 0;
};

} // namespace kelvane
