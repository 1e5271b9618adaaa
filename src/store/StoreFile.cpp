#include "store/StoreFile.h"

#include "base/Logging.h"
#include "store/StoreError.h"
#include "store/StoreFiles.h"
#include "store/StoreSchema.h"
#include "store/key/EncryptionKeyManager.h"

#include <QFile>
#include <QSaveFile>

#include <sqlite3.h>

using namespace Qt::StringLiterals;

namespace kelvane {
namespace {

StoreError passwordRequired()
{
    return {SQLITE_AUTH, u"The local data is protected by a password"_s};
}

std::unique_ptr<SqlConnection> openWith(const std::optional<QByteArray>& key,
                                        SqlConnection::Mode mode = SqlConnection::Mode::Existing)
{
    if (!key)
        throw passwordRequired();
    return SqlConnection::open(StoreFiles::databasePath(), *key, mode);
}

std::optional<QByteArray> readStretchedKey()
{
    QFile file(StoreFiles::stretchedKeyFilePath());
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

void keepStretchedKey(const QByteArray& stretched)
{
    QSaveFile file(StoreFiles::stretchedKeyFilePath());
    const bool kept = file.open(QIODevice::WriteOnly) && file.setPermissions(QFile::ReadOwner | QFile::WriteOwner)
        && file.write(stretched) == stretched.size() && file.commit();
    if (!kept)
        qCWarning(lcStore) << "The stretched key cannot be kept:" << file.errorString();
}

/// Opens a store without a password with its key as stretched at an earlier start, or stretches it and keeps it
/// for the next. Stretching is what makes an opening slow, and it adds nothing to a key that the key file gives.
std::unique_ptr<SqlConnection> openWithoutPassword(const QString& path, const QByteArray& key)
{
    if (const std::optional<QByteArray> kept = readStretchedKey()) {
        try {
            return SqlConnection::openStretched(path, key, *kept);
        } catch (const StoreError&) {
            // Kept for an earlier store: stretched anew below.
        }
    }
    try {
        const QByteArray stretched = SqlConnection::stretchKey(path, key);
        auto connection = SqlConnection::openStretched(path, key, stretched);
        keepStretchedKey(stretched);
        return connection;
    } catch (const StoreError&) {
        // Opened the usual way below, which reports the failure as every opening does.
    }
    return SqlConnection::open(path, key, SqlConnection::Mode::Existing);
}

} // namespace

bool StoreFile::exists() const
{
    return QFile::exists(StoreFiles::databasePath());
}

bool StoreFile::requiresPassword()
{
    auto& keys = EncryptionKeyManager::instance();
    if (keys.pending() && exists() && !isOpen()) {
        // A cut-off password change is settled here when one of the two needs no password.
        try {
            openExisting(std::nullopt, true);
        } catch (const StoreError&) {
        }
    }
    return keys.requiresPassword() || (keys.pending() && keys.pending()->requiresPassword);
}

bool StoreFile::testPassword(const std::optional<QString>& password)
{
    if (!exists())
        return false;
    try {
        openExisting(password, false);
        return true;
    } catch (const StoreError&) {
        return false;
    }
}

std::function<void()> StoreFile::openingAhead()
{
    auto& keys = EncryptionKeyManager::instance();
    if (_ahead.valid() || isOpen() || !exists() || keys.pending() || keys.requiresPassword())
        return {};
    const std::optional<QByteArray> key = keys.getEncryptionKey(std::nullopt);
    if (!key)
        return {};
    auto opening = std::make_shared<std::packaged_task<std::unique_ptr<SqlConnection>()>>(
        [path = StoreFiles::databasePath(), key = *key] { return openWithoutPassword(path, key); });
    _ahead = opening->get_future();
    return [opening] { (*opening)(); };
}

void StoreFile::open(const std::optional<QString>& password)
{
    StoreFiles::prepareFolder();
    _connection.reset();
    if (_ahead.valid()) {
        auto ahead = std::move(_ahead);
        try {
            ahead.wait();
            if (!password && exists())
                _connection = ahead.get();
        } catch (const StoreError&) {
            // Opened again below, where the failure is reported as on every other start.
        } catch (const std::future_error&) {
            // The opening was dropped unrun.
        }
    }
    if (!_connection) {
        if (exists())
            _connection = openExisting(password, true);
        else
            create(password);
    }
    try {
        StoreSchema::prepare(*_connection);
    } catch (...) {
        // The store stays closed rather than half ready.
        _connection.reset();
        throw;
    }
}

std::unique_ptr<SqlConnection> StoreFile::openExisting(const std::optional<QString>& password, bool settle)
{
    auto& keys = EncryptionKeyManager::instance();
    std::optional<StoreError> failure;
    try {
        auto connection = openWith(keys.getEncryptionKey(password));
        if (settle && keys.pending())
            keys.discardPending();
        return connection;
    } catch (const StoreError& error) {
        failure = error;
    }
    if (keys.pending()) {
        try {
            auto connection = openWith(keys.pending()->key(password));
            if (settle)
                keys.adoptPending();
            return connection;
        } catch (const StoreError&) {
            // The failure of the key file is the one to report.
        }
    }
    throw *failure;
}

void StoreFile::create(const std::optional<QString>& password)
{
    auto& keys = EncryptionKeyManager::instance();
    keys.discardPending();
    keys.reconfigure(password);
    QFile::remove(StoreFiles::stretchedKeyFilePath());
    const QString path = StoreFiles::databasePath();
    try {
        _connection = openWith(keys.getEncryptionKey(password), SqlConnection::Mode::Create);
        StoreSchema::create(*_connection);
    } catch (...) {
        // A file without its tables would never get them: it goes, as it was made here.
        _connection.reset();
        QFile::remove(path);
        QFile::remove(path + u"-journal"_s);
        throw;
    }
    if (keys.requiresPassword())
        return;
    try {
        keepStretchedKey(SqlConnection::stretchKey(path, *keys.getEncryptionKey(std::nullopt)));
    } catch (const StoreError& error) {
        qCWarning(lcStore) << "The stretched key cannot be kept:" << error.message;
    }
}

SqlConnection& StoreFile::connection()
{
    if (!_connection)
        throw StoreError(SQLITE_MISUSE, u"The local store is not open"_s);
    return *_connection;
}

void StoreFile::changePassword(const std::optional<QString>& password)
{
    // Useless once the file is encrypted anew; kept again at the next start without a password.
    QFile::remove(StoreFiles::stretchedKeyFilePath());
    PasswordChange change(*this, password);
    try {
        change.writePending();
        change.reencrypt();
    } catch (...) {
        change.undo();
        throw;
    }
    // The file is encrypted anew and the new material is on disk: the change has happened. A key file that cannot
    // be written now is written from the pending one at the next opening.
    try {
        change.writeKeyFile();
        change.finish();
    } catch (const StoreError& error) {
        qCWarning(lcStore) << "The key file is left to the next opening:" << error.message;
    }
}

StoreFile::PasswordChange::PasswordChange(StoreFile& file, std::optional<QString> password)
    : _file(file)
    , _password(std::move(password))
{}

void StoreFile::PasswordChange::writePending()
{
    _file.connection();
    auto& keys = EncryptionKeyManager::instance();
    keys.reconfigure(_password, false);
    keys.savePending();
}

void StoreFile::PasswordChange::reencrypt()
{
    const auto key = EncryptionKeyManager::instance().getEncryptionKey(_password);
    if (!key)
        throw passwordRequired();
    _file.connection().rekey(*key);
}

void StoreFile::PasswordChange::writeKeyFile()
{
    EncryptionKeyManager::instance().save();
}

void StoreFile::PasswordChange::finish()
{
    EncryptionKeyManager::instance().discardPending();
}

void StoreFile::PasswordChange::undo()
{
    auto& keys = EncryptionKeyManager::instance();
    try {
        keys.discardPending();
    } catch (const StoreError&) {
        // Left behind, it does not open the file and is dropped at the next opening.
    }
    keys.reload();
}

} // namespace kelvane
