#include "shell/host/BridgeFrames.h"

#include <QtEndian>

namespace kelvane::bridge {
namespace {

constexpr qint32 loginSucceed = 1004;

void appendInt(QByteArray& bytes, qint32 value)
{
    char buffer[4];
    qToBigEndian(value, buffer);
    bytes.append(buffer, 4);
}

qint32 intAt(const QByteArray& bytes, qsizetype offset)
{
    return qFromBigEndian<qint32>(bytes.constData() + offset);
}

} // namespace

quint16 portFromText(const QByteArray& content)
{
    const QString text = QString::fromUtf8(content);
    qsizetype at = 0;
    while (at < text.size() && text.at(at).isSpace())
        ++at;
    const qsizetype start = at;
    while (at < text.size() && text.at(at) >= u'0' && text.at(at) <= u'9')
        ++at;
    bool ok = false;
    const uint port = QStringView(text).mid(start, at - start).toUInt(&ok);
    return ok && port <= 65535 ? quint16(port) : 0;
}

QByteArray encodeRequest(qint32 command, const std::optional<QString>& argument)
{
    QByteArray bytes;
    appendInt(bytes, command);
    if (argument) {
        bytes.reserve(8 + 4 * argument->size());
        appendInt(bytes, qint32(argument->size()));
        for (const QChar unit : *argument)
            appendInt(bytes, unit.unicode());
    }
    return bytes;
}

std::optional<qint32> decodeCodeReply(const QByteArray& reply)
{
    if (reply.size() != 4)
        return std::nullopt;
    return intAt(reply, 0);
}

std::optional<LoginReply> decodeLoginReply(const QByteArray& reply)
{
    if (reply.size() < 4)
        return std::nullopt;
    const qint32 code = intAt(reply, 0);
    if (code != loginSucceed)
        return reply.size() == 4 ? std::optional(LoginReply{.code = code}) : std::nullopt;
    if (reply.size() < 8)
        return std::nullopt;
    const qint64 length = intAt(reply, 4);
    if (length < 0 || reply.size() != 8 + 4 * length)
        return std::nullopt;
    QString cookie(length, Qt::Uninitialized);
    for (qsizetype unit = 0; unit < length; ++unit)
        cookie[unit] = QChar(char16_t(intAt(reply, 8 + 4 * unit) & 0xFFFF));
    return LoginReply{.code = code, .cookie = std::move(cookie)};
}

} // namespace kelvane::bridge
