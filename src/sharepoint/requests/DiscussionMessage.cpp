/*
 * Builds a discussion post in two steps: discussionMessage joins headers, an empty line and the
 * body into one MIME text, and discussionPostParameters wraps that text in Base64 for the SOAP
 * call. A body outside ASCII is therefore encoded twice, once inside the message and once around
 * it.
 */
#include "sharepoint/requests/DiscussionMessage.h"

#include "domain/util/Utilities.h"
#include "sharepoint/requests/XmlWriter.h"

#include <algorithm>
#include <cctype>

namespace kelvane {
namespace {

// An encoded word is at most 75 characters: 45 bytes become 60 Base64 characters inside "=?UTF-8?B?…?=".
constexpr qsizetype wordBytes = 45;

bool isPrintableAscii(const QString& text)
{
    return std::ranges::all_of(text, [](QChar c) { return c.unicode() >= 0x20 && c.unicode() < 0x7f; });
}

bool isAscii(const QString& text)
{
    return std::ranges::all_of(text, [](QChar c) { return c.unicode() < 0x80; });
}

bool startsCharacter(char byte)
{
    return (byte & 0xC0) != 0x80;
}

QString valueText(const ItemValues& values, const QString& key)
{
    for (const auto& [name, value] : values)
        if (name == key)
            return value;
    return QString();
}

} // namespace

std::optional<QString> threadIndexHeader(const std::optional<QString>& threadIndex)
{
    if (!threadIndex || threadIndex->size() < 4)
        return std::nullopt;
    // The first two characters are dropped as the prefix without being compared: "0x01D2" gives
    // the bytes 01 D2 and so "AdI=", while "0x01D" has an odd number of digits and gives nothing.
    const QByteArray hex = threadIndex->mid(2).toLatin1();
    if (hex.size() % 2 != 0 || !std::ranges::all_of(hex, [](char c) { return std::isxdigit(uchar(c)); }))
        return std::nullopt;
    return QString::fromLatin1(QByteArray::fromHex(hex).toBase64());
}

QString encodeHeaderText(const QString& text)
{
    // Text that contains "=?" is encoded even when printable, or a reader could take it for an
    // encoded word. A line break falls outside the printable range, so it is encoded too and
    // cannot split the header.
    if (isPrintableAscii(text) && !text.contains(u"=?"))
        return text;
    const QByteArray bytes = text.toUtf8();
    QStringList words;
    for (qsizetype start = 0; start < bytes.size();) {
        qsizetype end = std::min(start + wordBytes, bytes.size());
        // The cut moves back to a character's first byte, since each encoded word must decode by
        // itself: 23 two-byte characters are 46 bytes, so the first word ends at 44, not 45.
        // Stopping at start + 1 keeps each word non-empty, so the loop always advances.
        while (end < bytes.size() && end > start + 1 && !startsCharacter(bytes[end]))
            --end;
        words.append(u"=?UTF-8?B?"_qs + QString::fromLatin1(bytes.mid(start, end - start).toBase64()) + u"?="_qs);
        start = end;
    }
    // Decoders drop the space between adjacent encoded words, so the text rejoins without a gap.
    return words.join(u' ');
}

QString discussionMessage(const ItemValues& values, const KelvaneItem* parent, const QString& messageId)
{
    QStringList lines{u"Message-ID: "_qs + messageId};
    QString subject = valueText(values, u"ows_Title"_qs);
    if (parent) {
        if (const auto index = threadIndexHeader(attributeText(parent->attributes, u"ows_ThreadIndex"_qs)))
            lines.append(u"Thread-Index: "_qs + *index);
        subject = parent->title.value_or(QString());
    }
    lines.append(u"Subject: "_qs + encodeHeaderText(subject));
    lines.append(u"Mime-Version: 1.0"_qs);

    const QString body = valueText(values, u"ows_Body"_qs);
    if (isAscii(body)) {
        lines.append(u"Content-type: text/plain; charset=us-ascii"_qs);
        lines.append(QString());
        lines.append(body);
    } else {
        lines.append(u"Content-type: text/plain; charset=utf-8"_qs);
        lines.append(u"Content-Transfer-Encoding: base64"_qs);
        lines.append(QString());
        lines.append(Utilities::encodeBase64(body.toUtf8()));
    }
    return lines.join(u'\n') + u'\n';
}

QString discussionPostParameters(const KelvaneList& list, const QString& message)
{
    return XmlWriter()
        .element(u"listName", list.name.value_or(QString()))
        .start(u"message")
        .attribute(u"xsi:type", u"xsd:base64Binary")
        .text(QString::fromLatin1(message.toUtf8().toBase64()))
        .end()
        .toString();
}

} // namespace kelvane
