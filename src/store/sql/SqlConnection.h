#pragma once

#include "store/sql/SqlStatement.h"

#include <QByteArray>
#include <QHash>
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
    /// Opens an existing file as open does, with the 16-byte key already stretched by stretchKey, so that the
    /// cipher stretches nothing. Throws a StoreError also when the stretched key is not the file's.
    static std::unique_ptr<SqlConnection> openStretched(const QString& path, const QByteArray& key,
                                                        const QByteArray& stretched);
    /// What the cipher makes of the 16-byte key for the existing file at path, with the file's salt: the slow part
    /// of opening it. Throws a StoreError when the file cannot be read.
    static QByteArray stretchKey(const QString& path, const QByteArray& key);

    ~SqlConnection();
    SqlConnection(const SqlConnection&) = delete;
    SqlConnection& operator=(const SqlConnection&) = delete;

    /// A statement to bind values to and run.
    SqlStatement prepare(const QString& sql) { return {_connection, sql}; }
    /// The statement for the SQL, prepared once for the connection's life and handed out ready to run, with no values
    /// bound. For statements that each caller runs to their end or resets: one still being stepped must not be asked
    /// for again, and one left on a row holds the file's read lock.
    SqlStatement& prepared(const QString& sql);
    /// Runs SQL that takes no values.
    void execute(const QString& sql);

    qint64 lastInsertRowId() const;
    /// The rows that the last statement inserted, changed or deleted.
    int changes() const;
    bool inTransaction() const;

    /// Marks the state of the file's rows as this connection sees them outside a transaction: it moves with every
    /// row that this connection inserts, changes or deletes, and with every commit of another connection. Rows read
    /// at equal marks are the same. Inside a transaction it says nothing of what a rollback restores.
    struct Version
    {
        qint64 ownChanges = -1;
        qint64 otherCommits = -1;
        bool operator==(const Version&) const = default;
    };
    Version version();

    /// Encrypts the whole file anew with another 16-byte key. It either succeeds whole or throws and leaves the old
    /// key, with the connection still open on it.
    void rekey(const QByteArray& key);

private:
    friend class SqlTransaction;

    SqlConnection(QString path, QByteArray key);
    /// Keys the file with the 16-byte key, or with the cipher's key text when one is given.
    void connect(SqlConnection::Mode mode, const QByteArray& keyText = {});
    void close();

    QString _path;
    /// Held while the connection is open, which holds it as well, to open again after a failed new key.
    QByteArray _key;
    sqlite3* _connection = nullptr;
    /// Open savepoints, which name the next one.
    int _savepoints = 0;
    /// Finalised before the connection closes.
    QHash<QString, std::shared_ptr<SqlStatement>> _prepared;
};

} // namespace kelvane
