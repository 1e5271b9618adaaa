#pragma once

#include "store/sql/SqlConnection.h"

#include <functional>
#include <future>
#include <memory>
#include <optional>

namespace kelvane {

/// The database file of the local store, its one open connection and its key.
///
/// Nothing on disk is replaced when the file cannot be opened: a wrong key, a missing key file or a damaged file
/// is thrown as a StoreError and leaves every file as it was.
class StoreFile
{
public:
    bool exists() const;
    /// The key file asks for a password, or a password change that was cut off left material that does.
    bool requiresPassword();
    /// A second connection opens the file with the key of this password. Without a file, false.
    bool testPassword(const std::optional<QString>& password);
    /// Opens the file, or creates it with its tables and a new key file when it is missing.
    void open(const std::optional<QString>& password);
    /// When the file opens without a password, the work of opening it, to be run on another thread while the window
    /// loads; otherwise an empty function. The next `open` without a password takes that connection, waiting for
    /// it; any other `open` waits for it and drops it. A failure there is met again, and reported, by `open`.
    std::function<void()> openingAhead();
    /// Encrypts the open file with the key of a new password under a new salt and writes the key file.
    void changePassword(const std::optional<QString>& password);

    bool isOpen() const { return _connection != nullptr; }
    /// Throws a StoreError before `open`.
    SqlConnection& connection();

    /// The steps of a password change, in their order; `changePassword` runs them all. Each leaves files from which
    /// the store opens with the old password or the new one.
    class PasswordChange
    {
    public:
        PasswordChange(StoreFile& file, std::optional<QString> password);
        /// New material in memory, safely on disk beside the old key file.
        void writePending();
        void reencrypt();
        void writeKeyFile();
        void finish();
        /// Gives the manager back the material of the key file, after a failure before the file was encrypted anew.
        void undo();

    private:
        StoreFile& _file;
        std::optional<QString> _password;
    };

private:
    /// Tries the key file's material, then a pending one. With `settle`, the material that opened the file becomes
    /// the only one. Throws the failure of the key file's material when none opens.
    std::unique_ptr<SqlConnection> openExisting(const std::optional<QString>& password, bool settle);
    void create(const std::optional<QString>& password);

    std::unique_ptr<SqlConnection> _connection;
    std::future<std::unique_ptr<SqlConnection>> _ahead;
};

} // namespace kelvane
