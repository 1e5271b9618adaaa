#include "domain/util/URLUtil.h"

namespace kelvane::URLUtil {

namespace {

/// Where the host begins, just after the scheme's "//"; a text without a scheme begins with its host.
qsizetype hostStart(const QString& url)
{
    const qsizetype slashes = url.indexOf(u"//");
    return slashes < 0 ? 0 : slashes + 2;
}

} // namespace

QString getServerNameWithPort(const QString& url)
{
    const qsizetype start = hostStart(url);
    const qsizetype end = url.indexOf(u'/', start);
    return end < 0 ? url.mid(start) : url.mid(start, end - start);
}

QString getPath(const QString& url)
{
    const qsizetype end = url.indexOf(u'/', hostStart(url));
    return end < 0 ? QString() : url.mid(end);
}

} // namespace kelvane::URLUtil
