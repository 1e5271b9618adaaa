/*
 * Converts between the bytes of a key file, the flag and salt in memory, and the key of the store.
 * Reading goes through fromBytes and writing through toBytes, so the layout is settled in those
 * two alone.
 */
#include "store/key/KeyMaterial.h"

#include "store/StoreError.h"
#include "store/key/EncryptionKeyGenerator.h"

#include <QFile>
#include <QSaveFile>

#include <sqlite3.h>

using namespace Qt::StringLiterals;

namespace kelvane {
namespace {

constexpr int saltSize = 32;
constexpr int keySize = 16;

} // namespace

KeyMaterial KeyMaterial::fresh(const std::optional<QString>& password)
{
    return {.requiresPassword = password && !password->isEmpty(), .salt = EncryptionKeyGenerator::makeSalt()};
}

std::optional<KeyMaterial> KeyMaterial::fromBytes(const QByteArray& bytes)
{
    // The least is 1 + 32 = 33 bytes. A longer file is accepted and all after the flag becomes
    // salt: 40 bytes give a salt of 39.
    if (bytes.size() < 1 + saltSize)
        return std::nullopt;
    return KeyMaterial{.requiresPassword = bytes.at(0) != 0, .salt = bytes.mid(1)};
}

QByteArray KeyMaterial::toBytes() const
{
    return char(requiresPassword ? 1 : 0) + salt;
}

std::optional<QByteArray> KeyMaterial::key(const std::optional<QString>& password) const
{
    if (!requiresPassword)
        return salt.left(keySize);
    if (!password || password->isEmpty())
        return std::nullopt;
    return EncryptionKeyGenerator::getEncryptionKey(*password, salt);
}

std::optional<KeyMaterial> KeyMaterial::readFile(const QString& path, bool* exists)
{
    QFile file(path);
    // Set before anything can return or throw, so the caller can tell a missing file from one too
    // short.
    if (exists)
        *exists = file.exists();
    if (!file.exists())
        return std::nullopt;
    if (!file.open(QIODevice::ReadOnly))
        throw StoreError(SQLITE_IOERR, u"The key file cannot be read: %1"_s.arg(file.errorString()));
    return fromBytes(file.readAll());
}

void KeyMaterial::writeFile(const QString& path) const
{
    QSaveFile file(path);
    const QByteArray bytes = toBytes();
    // The chain stops at the first failure. Permissions are narrowed before any byte is written,
    // and only commit puts the new file in place of the old; without it QSaveFile drops what was
    // written.
    const bool written = file.open(QIODevice::WriteOnly) && file.setPermissions(QFile::ReadOwner | QFile::WriteOwner)
        && file.write(bytes) == bytes.size() && file.commit();
    if (!written)
        throw StoreError(SQLITE_IOERR, u"The key file cannot be written: %1"_s.arg(file.errorString()));
}

} // namespace kelvane
