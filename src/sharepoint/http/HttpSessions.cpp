/*
 * Keeps tables in one object per application scope, keyed by strings derived from URLs and
 * accounts. Forced cookies are looked up by origin, while network managers and Basic refusals
 * share one key of host and account. Managers are built on first request and stay in the table, so
 * later requests with the same key reuse their connections and cookies.
 */
#include "sharepoint/http/HttpSessions.h"

#include "base/ApplicationScope.h"
#include "domain/util/Utilities.h"
#include "sharepoint/http/OriginCookieJar.h"

#include <QCryptographicHash>
#include <QNetworkAccessManager>
#include <QNetworkCookie>
#include <QUrl>

namespace kelvane {

HttpSessions& HttpSessions::instance()
{
    return ApplicationScope::current().instance<HttpSessions>();
}

HttpSessions::HttpSessions() = default;

HttpSessions::~HttpSessions() = default;

QString HttpSessions::hostKey(const QString& url)
{
    return Utilities::getHostFromUrl(url.toLower());
}

QString HttpSessions::originKey(const QString& url)
{
    const QString lower = url.toLower();
    const qsizetype slashes = lower.indexOf(u"//");
    return (slashes < 0 ? QString() : lower.left(slashes)) + u"//"_qs + Utilities::getHostFromUrl(lower);
}

void HttpSessions::associateCookie(const QString& url, std::optional<QString> cookie)
{
    if (cookie)
        _cookies.insert(originKey(url), *cookie);
    else
        _cookies.remove(originKey(url));
}

std::optional<QString> HttpSessions::cookie(const QString& url) const
{
    const auto found = _cookies.constFind(originKey(url));
    if (found == _cookies.constEnd())
        return std::nullopt;
    return *found;
}

// Host case is folded but account case counts, and the line break keeps the two parts apart.
QString HttpSessions::accountKey(const QString& host, const QString& account)
{
    // The account enters the key only as a digest, so that no password sits in the table's keys.
    return host.toLower() + u'\n'
        + QString::fromLatin1(QCryptographicHash::hash(account.toUtf8(), QCryptographicHash::Sha256).toHex());
}

bool HttpSessions::refusesBasic(const QString& host, const QString& account) const
{
    return _basicRefused.contains(accountKey(host, account));
}

void HttpSessions::setRefusesBasic(const QString& host, const QString& account)
{
    // Nothing here removes an entry, so a refusal lasts as long as this object.
    _basicRefused.insert(accountKey(host, account));
}

QNetworkAccessManager& HttpSessions::manager(const QString& host, const QString& account)
{
    auto& manager = _managers[accountKey(host, account)];
    // A new key yields a null pointer, which is filled once.
    if (!manager) {
        manager = std::make_shared<QNetworkAccessManager>();
        // The manager owns its store: a session cookie of one account never goes with another's requests.
        manager->setCookieJar(new OriginCookieJar);
        // Redirect answers come back to the caller, which decides on each hop itself.
        manager->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
        // Otherwise Qt could turn http into https by itself, and so change the origin.
        manager->setStrictTransportSecurityEnabled(false);
    }
    return *manager;
}

void HttpSessions::forgetCookies(const QString& url)
{
    for (const auto& manager : std::as_const(_managers)) {
        QNetworkCookieJar* jar = manager->cookieJar();
        // The list is a separate value, so deleting does not disturb the loop.
        for (const QNetworkCookie& cookie : jar->cookiesForUrl(QUrl(url)))
            jar->deleteCookie(cookie);
    }
}

} // namespace kelvane
