/*
 * Undoes percent-escapes on the UTF-8 bytes and turns the result into text only at the end, so
 * that a character spread over several escapes, such as "%C3%A9", comes out whole. The two public
 * functions differ only in whether escapes of reserved characters stay.
 */
#include "sharepoint/requests/UriDecoding.h"

#include <QByteArray>

namespace kelvane {
namespace {

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

QString decode(const QString& text, bool keepReserved)
{
    static const QByteArray reserved = QByteArrayLiteral(";/?:&=+$,#@");
    const QByteArray bytes = text.toUtf8();
    QByteArray decoded;
    decoded.reserve(bytes.size());
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        // An escape that is cut short or lacks two hex digits, as in "50%" or "%4G", is kept as it
        // stands.
        const int high = i + 2 < bytes.size() && bytes[i] == '%' ? hexValue(bytes[i + 1]) : -1;
        const int low = high < 0 ? -1 : hexValue(bytes[i + 2]);
        if (low < 0) {
            decoded += bytes[i];
            continue;
        }
        const char character = char(high * 16 + low);
        // With keepReserved, "a%2Fb%20c" becomes "a%2Fb c"; without it, "a/b c".
        if (keepReserved && reserved.contains(character)) {
            decoded += bytes.mid(i, 3);
        } else {
            decoded += character;
        }
        i += 2;
    }
    return QString::fromUtf8(decoded);
}

} // namespace

QString undoUriEncoding(const QString& text)
{
    return decode(text, true);
}

QString undoUriComponentEncoding(const QString& text)
{
    return decode(text, false);
}

} // namespace kelvane
