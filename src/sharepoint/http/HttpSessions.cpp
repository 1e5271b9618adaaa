#include "sharepoint/http/HttpSessions.h"

#include "base/ApplicationScope.h"
#include "domain/util/Utilities.h"
#include "sharepoint/http/OriginCookieJar.h"

#include <QCryptographicHash>
#include <QNetworkAccessManager>

namespace kelvane {

HttpSessions& HttpSessions::instance()
{
    return ApplicationScope::current().instance<HttpSessions>();
}

HttpSessions::HttpSessions()
    : _jar(std::make_unique<OriginCookieJar>())
{}

HttpSessions::~HttpSessions()
{
    // The managers go first: they use the jar, which none of them owns.
    _managers.clear();
}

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

QNetworkAccessManager& HttpSessions::manager(const QString& host, const QString& account)
{
    // The account enters the key only as a digest, so that no password sits in the table's keys.
    const QString key = host.toLower() + u'\n'
        + QString::fromLatin1(QCryptographicHash::hash(account.toUtf8(), QCryptographicHash::Sha256).toHex());
    auto& manager = _managers[key];
    if (!manager) {
        manager = std::make_shared<QNetworkAccessManager>();
        manager->setCookieJar(_jar.get());
        _jar->setParent(nullptr);
        manager->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
        manager->setStrictTransportSecurityEnabled(false);
    }
    return *manager;
}

} // namespace kelvane
