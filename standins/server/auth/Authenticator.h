#pragma once

#include "server/ServerOptions.h"
#include "server/auth/SessionTable.h"

#include <QDateTime>

#include <httplib.h>

#include <mutex>
#include <optional>

namespace kelvane::standin {

/// Decides who sent a request, the way the site's sign-in mode asks, and answers those it does not know.
class Authenticator
{
public:
    Authenticator(const ServerOptions& options, SessionTable& sessions);

    /// The account, or nothing with the refusal already in the response: a challenge, a redirect or a 403.
    std::optional<Account> authenticate(const httplib::Request& request, httplib::Response& response);
    /// The account of the login and password, for the forms login and the sign-in page.
    std::optional<Account> checkPassword(const QString& login, const QString& password) const;

    QString cookieName() const;
    /// The value of the named cookie in the request's Cookie headers.
    static QString cookie(const httplib::Request& request, const QString& name);

    /// The seconds an idle connection is kept; an NTLM sign-in ends with its connection.
    static constexpr int keepAliveSeconds = 3;

private:
    struct Connection
    {
        QByteArray challenge;
        std::optional<Account> account;
        QDateTime lastSeen;
    };

    std::optional<Account> windows(const httplib::Request& request, httplib::Response& response);
    std::optional<Account> ntlm(const QString& scheme, const QByteArray& token, const QString& key,
                                httplib::Response& response);
    std::optional<Account> basic(const QByteArray& credentials) const;
    const Account* account(const QString& login, const QString& domain) const;
    void challenge(httplib::Response& response) const;
    void refuseWithoutSession(const httplib::Request& request, httplib::Response& response) const;

    const ServerOptions& _options;
    SessionTable& _sessions;
    std::mutex _mutex;
    QMap<QString, Connection> _connections;
};

} // namespace kelvane::standin
