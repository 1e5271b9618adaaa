#include "store/key/EncryptionKeyGenerator.h"

#include "store/StoreError.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QtEndian>

#include <sqlite3.h>

using namespace Qt::StringLiterals;

namespace kelvane {
namespace {

constexpr int stretchedLength = 32;
constexpr int saltSize = 32;
constexpr int keySize = 16;
/// The first hexadecimal digit of the digest that goes into the key.
constexpr int firstKeyDigit = 17;

/// The 32 bytes of the stretched password mixed with the salt.
QByteArray xorBytes(const QString& stretched, const QByteArray& salt)
{
    QByteArray mixed(saltSize, Qt::Uninitialized);
    for (int i = 0; i < saltSize; i += 4) {
        // A unit above 255 spills into the next higher byte: the sum is taken, not the bytes.
        quint64 word = 0;
        for (int j = 0; j < 4; ++j)
            word += quint64(stretched.at(i + j).unicode()) << (8 * (3 - j));
        const quint32 saltWord = qFromBigEndian<quint32>(salt.constData() + i);
        qToBigEndian<quint32>(quint32(word) ^ saltWord, mixed.data() + i);
    }
    return mixed;
}

} // namespace

bool EncryptionKeyGenerator::validateStrongPassword(const std::optional<QString>& password)
{
    static const QRegularExpression pattern(STRONG_PASSWORD_PATTERN);
    // The length counts UTF-16 units, which the pattern would count as characters.
    return password && password->size() >= 8 && password->size() <= 32 && pattern.match(*password).hasMatch();
}

QByteArray EncryptionKeyGenerator::makeSalt()
{
    QByteArray salt(saltSize, Qt::Uninitialized);
    for (int i = 0; i < saltSize; i += 4)
        qToBigEndian<quint32>(QRandomGenerator::system()->generate(), salt.data() + i);
    return salt;
}

QString EncryptionKeyGenerator::concatenatePassword(const QString& password)
{
    if (password.isEmpty())
        return {};
    QString stretched;
    stretched.reserve(stretchedLength);
    while (stretched.size() < stretchedLength)
        stretched += password.left(stretchedLength - stretched.size());
    return stretched;
}

QByteArray EncryptionKeyGenerator::getEncryptionKey(const QString& password, const QByteArray& salt)
{
    if (password.isEmpty() || salt.size() < saltSize)
        throw StoreError(SQLITE_MISUSE, u"A key needs a password and a salt of 32 bytes"_s);
    const QByteArray digest =
        QCryptographicHash::hash(xorBytes(concatenatePassword(password), salt), QCryptographicHash::Sha256).toHex();
    return QByteArray::fromHex(digest.mid(firstKeyDigit, qsizetype(2) * keySize));
}

} // namespace kelvane
