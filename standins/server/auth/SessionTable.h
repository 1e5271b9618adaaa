#pragma once

#include <QDateTime>
#include <QMap>
#include <QString>

#include <mutex>
#include <optional>

namespace kelvane::standin {

/// Session cookies of forms and claims sign-in, by their random value.
class SessionTable
{
public:
    explicit SessionTable(int seconds);

    /// A new session of the login; the cookie value to hand out.
    QString open(const QString& login);
    /// The login of a live session.
    std::optional<QString> find(const QString& value);
    /// Ends every session, as a server restart or a time-out would.
    void expireAll();
    int seconds() const { return _seconds; }

private:
    struct Session
    {
        QString login;
        QDateTime expires;
    };

    std::mutex _mutex;
    QMap<QString, Session> _sessions;
    int _seconds;
};

} // namespace kelvane::standin
