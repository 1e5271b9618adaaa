/*
 * Splits cookies over one inner jar per origin, made when an answer first sets cookies there.
 * Reading and storing both go through the same origin key, and the inner jar applies the usual
 * matching.
 */
#include "sharepoint/http/OriginCookieJar.h"

#include <QNetworkCookie>
#include <QUrl>

namespace kelvane {

OriginCookieJar::OriginCookieJar() = default;

OriginCookieJar::~OriginCookieJar() = default;

QString OriginCookieJar::originOf(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    const int port = url.port(scheme == u"https" ? 443 : scheme == u"http" ? 80 : -1);
    return scheme + u"://"_qs + url.host().toLower() + u':' + QString::number(port);
}

QList<QNetworkCookie> OriginCookieJar::cookiesForUrl(const QUrl& url) const
{
    const auto found = _origins.find(originOf(url));
    // Looking up with find creates no jar for an origin that has none.
    return found == _origins.end() ? QList<QNetworkCookie>() : found->second->cookiesForUrl(url);
}

bool OriginCookieJar::setCookiesFromUrl(const QList<QNetworkCookie>& cookies, const QUrl& url)
{
    auto& jar = _origins[originOf(url)];
    if (!jar)
        jar = std::make_unique<QNetworkCookieJar>();
    return jar->setCookiesFromUrl(cookies, url);
}

bool OriginCookieJar::insertCookie(const QNetworkCookie&)
{
    return false;
}

bool OriginCookieJar::updateCookie(const QNetworkCookie&)
{
    return false;
}

bool OriginCookieJar::deleteCookie(const QNetworkCookie& cookie)
{
    bool deleted = false;
    // The call stands before the "or", so an earlier success never skips the remaining jars.
    for (auto& [origin, jar] : _origins)
        deleted = jar->deleteCookie(cookie) || deleted;
    return deleted;
}

} // namespace kelvane
