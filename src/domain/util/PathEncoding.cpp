/*
 * Encodes and decodes server paths and tells which form a path has. sendableAddress and nameOf
 * both let isEncoded decide on the whole path after the host.
 */
#include "domain/util/PathEncoding.h"

#include "domain/util/URLUtil.h"

#include <QStringList>
#include <QUrl>

namespace kelvane::PathEncoding {

namespace {

bool isHexDigit(QChar c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

/// What an encoded path holds besides escapes: the unreserved characters, the sub-delimiters, ":", "@" and "/".
bool isPathCharacter(QChar c)
{
    static const QString others = QStringLiteral("-._~!$&'()*+,;=:@/");
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || others.contains(c);
}

} // namespace

QString encodePath(const QString& path)
{
    // Empty segments survive the split, so outer slashes stay: "/a b/c#1" becomes "/a%20b/c%231".
    QStringList segments = path.split(u'/');
    for (QString& segment : segments)
        segment = QString::fromLatin1(QUrl::toPercentEncoding(segment));
    return segments.join(u'/');
}

QString decodePath(const QString& path)
{
    return QUrl::fromPercentEncoding(path.toUtf8());
}

bool isEncoded(const QString& path)
{
    for (qsizetype i = 0; i < path.size(); ++i) {
        if (path[i] == u'%') {
            // An escape cut off by the end, as in "50%", makes the path raw.
            if (i + 2 >= path.size() || !isHexDigit(path[i + 1]) || !isHexDigit(path[i + 2]))
                return false;
            i += 2;
        } else if (!isPathCharacter(path[i])) {
            return false;
        }
    }
    return true;
}

QString sendableAddress(const QString& address)
{
    const QString path = URLUtil::getPath(address);
    if (isEncoded(path))
        return address;
    // The path is the tail of the address, so cutting its length leaves the host: "host/a b" gives
    // "host" and "/a%20b".
    return address.left(address.size() - path.size()) + encodePath(path);
}

QString nameOf(const QString& address)
{
    const QString last = address.mid(address.lastIndexOf(u'/') + 1);
    // "/a/50%41.txt" gives "50A.txt", but in "/a b/50%41.txt" the blank marks the path as raw and
    // the name stays.
    return isEncoded(URLUtil::getPath(address)) ? decodePath(last) : last;
}

} // namespace kelvane::PathEncoding
