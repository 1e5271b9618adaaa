/*
 * Splits a message at its first empty line, reads the headers into a map and decodes the body into
 * text. Headers are unfolded first and their encoded words decoded afterwards, because the content
 * type and transfer encoding found there decide how the body is read. Each failure sets the error
 * text and returns no message, so a caller gets either all of it or nothing.
 */
#include "server/util/MimeMessage.h"

#include <QRegularExpression>
#include <QStringDecoder>

namespace kelvane::standin {
namespace {

// The cast matters where char is signed: a byte such as 0xC3 would be negative there and pass as
// less than 0x80.
bool isAscii(const QByteArray& bytes)
{
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return uchar(c) < 0x80; });
}

// Encoded words in headers write a space as an underscore, while in a body an underscore stands
// for itself; inHeader chooses between them.
QByteArray decodeQuotedPrintable(const QByteArray& input, bool inHeader)
{
    QByteArray output;
    for (qsizetype index = 0; index < input.size(); ++index) {
        const char c = input[index];
        if (c == '=' && index + 1 < input.size() && (input[index + 1] == '\n' || input[index + 1] == '\r')) {
            // An equals sign at a line end is a soft break and leaves no output. The step covers
            // CR LF or a single character, and the loop's own increment does the rest.
            index += input[index + 1] == '\r' && index + 2 < input.size() && input[index + 2] == '\n' ? 2 : 1;
        } else if (c == '=' && index + 2 < input.size()) {
            // "=C3=A9" becomes the two bytes C3 and A9. An equals sign with fewer than two
            // characters after it misses this branch and is kept as it is.
            output += QByteArray::fromHex(input.mid(index + 1, 2));
            index += 2;
        } else {
            output += inHeader && c == '_' ? ' ' : c;
        }
    }
    return output;
}

// Gives nothing for a character set that Qt does not know as well as for bytes that do not fit it,
// so callers report both alike.
std::optional<QString> decodeText(const QByteArray& bytes, const QString& charset)
{
    QStringDecoder decoder(charset.toLatin1().constData());
    if (!decoder.isValid())
        return std::nullopt;
    QString result = decoder(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return result;
}

// "=?utf-8?B?...?=" and "=?utf-8?Q?...?=" words become their text.
std::optional<QString> decodeWords(const QString& value)
{
    // The groups are the character set, the encoding letter and the encoded text.
    static const QRegularExpression word(QStringLiteral("=\\?([^?]+)\\?([BbQq])\\?([^?]*)\\?="));
    QString result;
    qsizetype last = 0;
    for (const QRegularExpressionMatch& match : word.globalMatch(value)) {
        const QString between = value.mid(last, match.capturedStart() - last);
        // White space between two encoded words is dropped, so "=?utf-8?Q?a?= =?utf-8?Q?b?=" reads
        // "ab". Text before the first word is kept even when blank, as last is still 0.
        if (last == 0 || !between.trimmed().isEmpty())
            result += between;
        const QByteArray encoded = match.captured(3).toLatin1();
        const QByteArray bytes = match.captured(2).compare(u"B", Qt::CaseInsensitive) == 0
            ? QByteArray::fromBase64(encoded)
            : decodeQuotedPrintable(encoded, true);
        const auto decoded = decodeText(bytes, match.captured(1));
        if (!decoded)
            return std::nullopt;
        result += *decoded;
        last = match.capturedEnd();
    }
    return result + value.mid(last);
}

} // namespace

std::optional<MimeMessage> MimeMessage::parse(const QByteArray& message, QString& error)
{
    QByteArray normalized = message;
    // With one kind of line end, a single search finds the empty line and a single split the
    // headers.
    normalized.replace("\r\n", "\n");
    const qsizetype split = normalized.indexOf("\n\n");
    if (split < 0) {
        error = QStringLiteral("The message has no empty line after its headers.");
        return std::nullopt;
    }
    MimeMessage result;
    QString lastName;
    for (const QByteArray& line : normalized.left(split).split('\n')) {
        if (!isAscii(line)) {
            error = QStringLiteral("A header holds characters outside ASCII without encoding.");
            return std::nullopt;
        }
        // A line that starts with a blank continues the header before it and is joined with one
        // space. With no header before it, it falls through to the checks below.
        if (!line.isEmpty() && (line[0] == ' ' || line[0] == '\t') && !lastName.isEmpty()) {
            result.headers[lastName] += QString::fromLatin1(line.trimmed()).prepend(u' ');
            continue;
        }
        const qsizetype colon = line.indexOf(':');
        // Covers a missing colon (-1) and an empty name (0). A space before the colon is refused
        // as well.
        if (colon <= 0 || line.left(colon).contains(' ')) {
            error = QStringLiteral("The header line \"%1\" has no name.").arg(QString::fromLatin1(line));
            return std::nullopt;
        }
        lastName = QString::fromLatin1(line.left(colon)).trimmed().toLower();
        // A repeated name replaces the earlier value.
        result.headers[lastName] = QString::fromLatin1(line.mid(colon + 1)).trimmed();
    }
    // Runs after unfolding, so that encoded words from separate lines stand in one value and the
    // blank between them can go.
    for (QString& value : result.headers) {
        const auto decoded = decodeWords(value);
        if (!decoded) {
            error = QStringLiteral("A header holds an encoded word that cannot be read.");
            return std::nullopt;
        }
        value = *decoded;
    }

    static const QRegularExpression charsetPattern(QStringLiteral("charset\\s*=\\s*\"?([^\";\\s]+)"),
                                                   QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch charsetMatch =
        charsetPattern.match(result.headers.value(QStringLiteral("content-type")));
    const QString charset = charsetMatch.hasMatch() ? charsetMatch.captured(1).toLower() : QStringLiteral("us-ascii");
    const QString transfer = result.headers.value(QStringLiteral("content-transfer-encoding")).toLower();
    QByteArray body = normalized.mid(split + 2);
    // Decoding skips characters outside the base64 alphabet, so the line breaks in the body need
    // no removal.
    if (transfer == u"base64")
        body = QByteArray::fromBase64(body);
    else if (transfer == u"quoted-printable")
        body = decodeQuotedPrintable(body, false);
    // The check comes after the transfer decoding, so high bytes that were hidden in base64 or
    // quoted-printable are found too.
    if ((charset == u"us-ascii" || charset == u"ascii") && !isAscii(body)) {
        error = QStringLiteral("The body is declared us-ascii but holds other characters.");
        return std::nullopt;
    }
    // Only ASCII bytes are left under us-ascii at this point, and those read the same as UTF-8.
    const auto text = decodeText(body, charset == u"us-ascii" ? QStringLiteral("utf-8") : charset);
    if (!text) {
        error = QStringLiteral("The body is not in its declared character set %1.").arg(charset);
        return std::nullopt;
    }
    result.body = *text;
    return result;
}

} // namespace kelvane::standin
