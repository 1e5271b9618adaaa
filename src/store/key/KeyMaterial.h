#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace kelvane {

/// What a key file holds: whether a password is required, and the salt.
///
/// The file is the flag byte (any value but 0 is set) followed by the salt, 33 bytes when this program wrote it.
struct KeyMaterial
{
    bool requiresPassword = false;
    QByteArray salt;

    /// A password is required when one is given; the salt is new.
    static KeyMaterial fresh(const std::optional<QString>& password);
    /// Nothing for a file too short to hold the flag and a salt of 32 bytes.
    static std::optional<KeyMaterial> fromBytes(const QByteArray& bytes);
    QByteArray toBytes() const;

    /// Without a required password, the salt's first 16 bytes whatever the password; with one, the key derived
    /// from it, or nothing when it is empty.
    std::optional<QByteArray> key(const std::optional<QString>& password) const;

    /// Reads a key file: nothing when it does not exist or is too short. Throws a StoreError when it cannot be read.
    static std::optional<KeyMaterial> readFile(const QString& path, bool* exists = nullptr);
    /// Replaces the file whole, readable by its owner only, so that a failure leaves the old one.
    void writeFile(const QString& path) const;
};

} // namespace kelvane
