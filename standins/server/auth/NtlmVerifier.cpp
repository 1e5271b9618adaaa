/*
 * Builds and reads the binary messages of the server's side of an NTLM handshake and checks NTLMv2
 * proofs. Numbers are little-endian, and a fixed header points by length and offset to the data
 * behind it. The caller keeps the 8 bytes it put in the challenge and passes them to verify
 * together with what readAuthenticate returned. No state is kept here between calls.
 */
#include "server/auth/NtlmVerifier.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QMessageAuthenticationCode>
#include <QtEndian>

namespace kelvane::standin {
namespace {

// The explicit length keeps the closing zero byte, which belongs to the signature; the message
// type follows at offset 8.
const QByteArray signature("NTLMSSP\0", 8);

// Unicode, request target, NTLM, always sign, domain target, extended session security, target info,
// version, 128-bit and 56-bit keys.
constexpr quint32 challengeFlags = 0xA2898205;

QByteArray utf16(const QString& text)
{
    QByteArray bytes;
    for (QChar c : text) {
        // Low byte first on every host: "A" becomes 41 00.
        bytes.append(char(c.unicode() & 0xff));
        bytes.append(char(c.unicode() >> 8));
    }
    return bytes;
}

QString fromUtf16(const QByteArray& bytes)
{
    QString text;
    // An odd last byte is ignored. The uchar casts prevent sign extension, which would set the
    // upper bits for bytes from 0x80 up.
    for (qsizetype index = 0; index + 1 < bytes.size(); index += 2)
        text.append(QChar(char16_t(uchar(bytes[index]) | (uchar(bytes[index + 1]) << 8))));
    return text;
}

void appendLe16(QByteArray& bytes, quint16 value)
{
    char buffer[2];
    qToLittleEndian(value, buffer);
    bytes.append(buffer, 2);
}

void appendLe32(QByteArray& bytes, quint32 value)
{
    char buffer[4];
    qToLittleEndian(value, buffer);
    bytes.append(buffer, 4);
}

void appendPair(QByteArray& info, quint16 id, const QByteArray& value)
{
    appendLe16(info, id);
    // The length counts bytes, not characters: "AB" in UTF-16 has length 4.
    appendLe16(info, quint16(value.size()));
    info.append(value);
}

std::optional<QByteArray> field(const QByteArray& token, int offset)
{
    // A field descriptor takes 8 bytes: a 2-byte length, 2 bytes skipped here, and a 4-byte offset
    // from the start of the token.
    if (token.size() < offset + 8)
        return std::nullopt;
    const quint16 length = qFromLittleEndian<quint16>(token.constData() + offset);
    const quint32 start = qFromLittleEndian<quint32>(token.constData() + offset + 4);
    // Subtracting avoids a sum that could overflow. In a token of 100 bytes, start 90 leaves room
    // for 10, so a length of 12 is refused.
    if (start > quint32(token.size()) || length > token.size() - qsizetype(start))
        return std::nullopt;
    return token.mid(start, length);
}

} // namespace

int NtlmVerifier::messageType(const QByteArray& token)
{
    // 12 bytes are the signature and the 4-byte type read below.
    if (token.size() < 12 || !token.startsWith(signature))
        return 0;
    return int(qFromLittleEndian<quint32>(token.constData() + 8));
}

QByteArray NtlmVerifier::challenge(const QByteArray& serverChallenge, const QString& domain, const QString& host)
{
    QByteArray info;
    appendPair(info, 2, utf16(domain.toUpper()));
    appendPair(info, 1, utf16(host.toUpper()));
    appendPair(info, 4, utf16(domain.toLower() + QStringLiteral(".example")));
    appendPair(info, 3, utf16(host.toLower() + u'.' + domain.toLower() + QStringLiteral(".example")));
    QByteArray timestamp(8, '\0');
    // Windows file time: 100 ns steps since 1601.
    const quint64 fileTime = quint64(QDateTime::currentMSecsSinceEpoch() + 11644473600000LL) * 10000;
    qToLittleEndian(fileTime, timestamp.data());
    appendPair(info, 7, timestamp);
    // The empty pair with id 0 ends the list, so it must come last.
    appendPair(info, 0, {});

    const QByteArray target = utf16(domain.toUpper());
    // The sum of the fixed parts below: 8 signature, 4 type, 8 target descriptor, 4 flags, 8
    // challenge, 8 zeros, 8 info descriptor and 8 literal bytes. Both offsets depend on it.
    constexpr quint32 headerSize = 56;
    QByteArray message = signature;
    appendLe32(message, 2);
    appendLe16(message, quint16(target.size()));
    appendLe16(message, quint16(target.size()));
    appendLe32(message, headerSize);
    appendLe32(message, challengeFlags);
    message.append(serverChallenge.left(8));
    message.append(8, '\0');
    appendLe16(message, quint16(info.size()));
    appendLe16(message, quint16(info.size()));
    // The info follows the target: for domain "TEAM", 8 bytes in UTF-16, it starts at 64.
    appendLe32(message, headerSize + quint32(target.size()));
    message.append("\x06\x01\xb1\x1d\x00\x00\x00\x0f", 8);
    message.append(target);
    message.append(info);
    return message;
}

std::optional<NtlmAuthenticate> NtlmVerifier::readAuthenticate(const QByteArray& token)
{
    // The flags at offset 60 need 4 bytes, hence the minimum of 64.
    if (messageType(token) != 3 || token.size() < 64)
        return std::nullopt;
    const auto nt = field(token, 20);
    const auto domain = field(token, 28);
    const auto user = field(token, 36);
    const auto workstation = field(token, 44);
    if (!nt || !domain || !user || !workstation)
        return std::nullopt;
    const quint32 flags = qFromLittleEndian<quint32>(token.constData() + 60);
    const bool unicode = flags & 1;
    auto decode = [unicode](const QByteArray& bytes) {
        return unicode ? fromUtf16(bytes) : QString::fromLatin1(bytes);
    };
    return NtlmAuthenticate{decode(*user), decode(*domain), decode(*workstation), *nt};
}

bool NtlmVerifier::verify(const NtlmAuthenticate& message, const QByteArray& serverChallenge, const QString& password)
{
    // An NTLMv2 response is a 16-byte proof followed by the client's blob; v1 responses are 24 bytes.
    if (message.ntResponse.size() <= 24)
        return false;
    const QByteArray ntHash = QCryptographicHash::hash(utf16(password), QCryptographicHash::Md4);
    // The key comes second: the password's hash keys this one, and this one keys the proof. Only
    // the user is put in upper case; the domain stays as the client sent it, because the client's
    // proof covers that spelling.
    const QByteArray v2Hash = QMessageAuthenticationCode::hash(utf16(message.user.toUpper() + message.domain), ntHash,
                                                               QCryptographicHash::Md5);
    const QByteArray blob = message.ntResponse.mid(16);
    const QByteArray proof = QMessageAuthenticationCode::hash(serverChallenge + blob, v2Hash, QCryptographicHash::Md5);
    const QByteArray sent = message.ntResponse.left(16);
    // Differences are collected over all 16 bytes, so the time taken does not tell where the first
    // mismatch is.
    char difference = 0;
    for (qsizetype index = 0; index < 16; ++index)
        difference |= char(proof[index] ^ sent[index]);
    return difference == 0;
}

} // namespace kelvane::standin
