/*
 * Keeps the current and the pending key material in memory, each backed by a file of its own.
 * Construction reads both files; savePending copies the current material to the pending side, and
 * adoptPending or discardPending ends that state. Where a file is written, a failure throws before
 * the copy in memory that stands for it is changed.
 */
#include "store/key/EncryptionKeyManager.h"

#include "base/ApplicationScope.h"
#include "store/StoreError.h"
#include "store/StoreFiles.h"

#include <QFile>

#include <sqlite3.h>

using namespace Qt::StringLiterals;

namespace kelvane {

EncryptionKeyManager& EncryptionKeyManager::instance()
{
    return ApplicationScope::current().instance<EncryptionKeyManager>();
}

EncryptionKeyManager::EncryptionKeyManager()
{
    reload();
}

void EncryptionKeyManager::reconfigure(const std::optional<QString>& password, bool save)
{
    // The salt is new on each call, so even the same password gives another key. Without saving,
    // the key file still holds the earlier material, and reload brings it back.
    _material = KeyMaterial::fresh(password);
    if (save)
        this->save();
}

void EncryptionKeyManager::save()
{
    if (!_material)
        throw StoreError(SQLITE_MISUSE, u"There is no key material to save"_s);
    StoreFiles::prepareFolder();
    _material->writeFile(StoreFiles::keyFilePath());
}

void EncryptionKeyManager::reload()
{
    bool exists = false;
    // A file that is present but too short gives no material yet sets exists, so it is not
    // replaced below and getEncryptionKey throws.
    _material = KeyMaterial::readFile(StoreFiles::keyFilePath(), &exists);
    _pending = KeyMaterial::readFile(StoreFiles::pendingKeyFilePath());
    // A database without its key file cannot be opened again; a new key file would only hide that.
    if (!exists && !QFile::exists(StoreFiles::databasePath()))
        reconfigure(std::nullopt);
}

std::optional<QByteArray> EncryptionKeyManager::getEncryptionKey(const std::optional<QString>& password) const
{
    if (!_material)
        throw StoreError(SQLITE_CANTOPEN, u"The key file of the local data is missing or damaged"_s);
    return _material->key(password);
}

void EncryptionKeyManager::savePending()
{
    if (!_material)
        throw StoreError(SQLITE_MISUSE, u"There is no key material to save"_s);
    StoreFiles::prepareFolder();
    _material->writeFile(StoreFiles::pendingKeyFilePath());
    _pending = _material;
}

void EncryptionKeyManager::discardPending()
{
    const QString path = StoreFiles::pendingKeyFilePath();
    if (QFile::exists(path) && !QFile::remove(path))
        throw StoreError(SQLITE_IOERR, u"The pending key file cannot be removed"_s);
    _pending.reset();
}

void EncryptionKeyManager::adoptPending()
{
    if (!_pending)
        return;
    // Written anew rather than renamed, so that the key file is replaced whole or not at all.
    _pending->writeFile(StoreFiles::keyFilePath());
    // Taken before discardPending, which empties _pending. If removing the file throws, the
    // adopted material is already current.
    _material = _pending;
    discardPending();
}

} // namespace kelvane
