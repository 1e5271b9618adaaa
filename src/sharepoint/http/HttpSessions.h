#pragma once

#include <QHash>
#include <QSet>
#include <QSslConfiguration>
#include <QString>

#include <memory>
#include <optional>

class QNetworkAccessManager;

namespace kelvane {

class ApplicationScope;

/// What the transport keeps between requests: the cookies forced per origin, one network manager per host and
/// account, each with its own cookie store, and the TLS settings. A cookie, forced or stored, goes only to the
/// scheme, host and port that it belongs to, and a stored one only to the account whose answer set it.
///
/// A network manager keeps authenticated connections and answers it has cached, so a request with other
/// credentials, or a changed password, must never reach the manager of the first ones.
class HttpSessions
{
public:
    static HttpSessions& instance();
    ~HttpSessions();
    Q_DISABLE_COPY_MOVE(HttpSessions)

    /// host[:port] of the lower-cased URL.
    static QString hostKey(const QString& url);
    /// scheme://host[:port] of the lower-cased URL, the key of the forced cookies: a port is part of it as written.
    static QString originKey(const QString& url);

    void associateCookie(const QString& url, std::optional<QString> cookie);
    std::optional<QString> cookie(const QString& url) const;
    void removeAllAssociatedCookies() { _cookies.clear(); }

    /// The manager for requests to this host with this account; an empty account for requests without one.
    QNetworkAccessManager& manager(const QString& host, const QString& account);
    /// Deletes the stored cookies that requests to the URL would carry, whatever the account.
    void forgetCookies(const QString& url);

    /// Whether the host refused this account's Basic header, so that its sign-in goes by the host's challenge.
    bool refusesBasic(const QString& host, const QString& account) const;
    void setRefusesBasic(const QString& host, const QString& account);

    /// What every request verifies certificates with; the system's by default.
    const QSslConfiguration& sslConfiguration() const { return _ssl; }
    void setSslConfiguration(const QSslConfiguration& configuration) { _ssl = configuration; }

private:
    friend class ApplicationScope;
    HttpSessions();

    static QString accountKey(const QString& host, const QString& account);

    QHash<QString, QString> _cookies;
    QHash<QString, std::shared_ptr<QNetworkAccessManager>> _managers;
    QSet<QString> _basicRefused;
    QSslConfiguration _ssl = QSslConfiguration::defaultConfiguration();
};

} // namespace kelvane
