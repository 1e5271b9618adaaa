#pragma once

#include <QNetworkCookie>
#include <QNetworkCookieJar>

#include <map>
#include <memory>

namespace kelvane {

/// The cookie store of every request: a cookie goes back only to the scheme, host and port whose answer set it.
///
/// A browser's store would send a session cookie that an https site set to plain http on the same host, and to every
/// port of that host. Within one origin the usual rules of domain, path, expiry and the secure flag hold.
class OriginCookieJar : public QNetworkCookieJar
{
public:
    OriginCookieJar();
    ~OriginCookieJar() override;

    /// "https://host:443": the scheme and host in lower case and the port, the scheme's own when none is written.
    static QString originOf(const QUrl& url);

    QList<QNetworkCookie> cookiesForUrl(const QUrl& url) const override;
    bool setCookiesFromUrl(const QList<QNetworkCookie>& cookies, const QUrl& url) override;
    /// Without an address no origin is known: nothing is taken.
    bool insertCookie(const QNetworkCookie& cookie) override;
    bool updateCookie(const QNetworkCookie& cookie) override;
    /// Removes the cookie of that name, domain and path from every origin.
    bool deleteCookie(const QNetworkCookie& cookie) override;

private:
    std::map<QString, std::unique_ptr<QNetworkCookieJar>> _origins;
};

} // namespace kelvane
