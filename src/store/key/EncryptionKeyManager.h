#pragma once

#include "store/key/KeyMaterial.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

namespace kelvane {

class ApplicationScope;

/// The keeper of "key.data", from which the key of the local store is made.
///
/// A change of password keeps its new key material in a second file until the change has ended, so that the store
/// can be opened after the program stopped at any point of it: with the old material or the new.
class EncryptionKeyManager
{
public:
    /// The one manager of the current scope; the first call reads the key file.
    static EncryptionKeyManager& instance();

    /// New material in memory: a password is required when it is neither null nor empty, and the salt is fresh.
    /// With `save`, the key file is written at once.
    void reconfigure(const std::optional<QString>& password, bool save = true);
    /// Writes the material in memory to the key file, replacing it whole.
    void save();
    /// Takes the material from the key file again. Without a key file it makes one without password, unless a
    /// database already lies beside it: then no key can be given until the file is back.
    void reload();

    /// The 16-byte key of the store, or nothing when a password is required and none is given. Throws a StoreError
    /// when the key file beside the database is missing or too short.
    std::optional<QByteArray> getEncryptionKey(const std::optional<QString>& password) const;
    bool requiresPassword() const { return _material && _material->requiresPassword; }

    // The steps of a password change that make it safe against an end of the program at any point.

    /// Writes the material in memory to the pending key file.
    void savePending();
    /// The material of a password change that has not ended, as its file holds it.
    const std::optional<KeyMaterial>& pending() const { return _pending; }
    /// Removes the pending key file: the store is known to open with the key file.
    void discardPending();
    /// Makes the pending material current and its file the key file: the store is known to open with it.
    void adoptPending();

private:
    friend class ApplicationScope;
    EncryptionKeyManager();

    std::optional<KeyMaterial> _material;
    std::optional<KeyMaterial> _pending;
};

} // namespace kelvane
