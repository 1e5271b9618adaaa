#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace kelvane::bridge {

/// The most a reply may hold. A host that sends more is cut off and its reply counts as unreadable.
inline constexpr qsizetype maxReplyBytes = qsizetype(4) * 1024 * 1024;

/// The port in the text of the port file: leading white space is skipped and the number ends at the first character
/// that is not a digit. 0 when the text does not start with a number or the number is no port.
quint16 portFromText(const QByteArray& content);

/// A request: the command code, then the argument when there is one. Integers are 32-bit big-endian; a text is its
/// length in UTF-16 units and then one integer a unit.
QByteArray encodeRequest(qint32 command, const std::optional<QString>& argument = std::nullopt);

/// The code of a reply that holds exactly one code, or nothing when the reply is shorter or longer.
std::optional<qint32> decodeCodeReply(const QByteArray& reply);

struct LoginReply
{
    qint32 code = 0;
    /// Only after a successful sign-in.
    std::optional<QString> cookie;
};

/// A reply to the web sign-in: a code, and after a success the cookie text. Nothing when the reply is shorter or
/// longer than its fields say.
std::optional<LoginReply> decodeLoginReply(const QByteArray& reply);

} // namespace kelvane::bridge
