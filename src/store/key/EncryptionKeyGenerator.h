#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace kelvane {

/// How the 16-byte key of the local store is made from a password and a salt, and which passwords are strong.
class EncryptionKeyGenerator
{
public:
    /// What a strong password holds besides its length: no line break, no "." first, an upper-case and a lower-case
    /// letter A-Z, and a digit or a symbol (anything but A-Z, a-z and "_").
    static inline const QString STRONG_PASSWORD_PATTERN =
        QStringLiteral(R"(\A(?!\.)(?=[^\n\r]*[A-Z])(?=[^\n\r]*[a-z])(?=[^\n\r]*[^A-Za-z_\n\r])[^\n\r]*\z)");

    /// 8 to 32 UTF-16 units that match `STRONG_PASSWORD_PATTERN`.
    static bool validateStrongPassword(const std::optional<QString>& password);

    /// 32 bytes from the system's secure random source: eight 32-bit words, most significant byte first.
    static QByteArray makeSalt();

    /// The key of a non-empty password under a salt of at least 32 bytes. The password is repeated to 32 UTF-16
    /// units, mixed word by word with the salt and hashed; the key is read from digits 17 to 48 of the digest's
    /// hexadecimal text.
    static QByteArray getEncryptionKey(const QString& password, const QByteArray& salt);

    /// The password written out end to end and cut to exactly 32 units.
    static QString concatenatePassword(const QString& password);
};

} // namespace kelvane
