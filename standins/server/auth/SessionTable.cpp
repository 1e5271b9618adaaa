/*
 * Hands out random cookie values and maps each to a login until it expires, with one mutex
 * guarding the map.
 */
#include "server/auth/SessionTable.h"

#include <QRandomGenerator>

namespace kelvane::standin {

SessionTable::SessionTable(int seconds)
    : _seconds(seconds)
{}

QString SessionTable::open(const QString& login)
{
    QByteArray bytes(32, Qt::Uninitialized);
    QRandomGenerator::system()->generate(bytes.begin(), bytes.end());
    // The 32 bytes become 43 characters without "+", "/" or "=", so the value needs no escaping in
    // a cookie.
    const QString value =
        QString::fromLatin1(bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
    const std::lock_guard lock(_mutex);
    _sessions.insert(value, {login, QDateTime::currentDateTimeUtc().addSecs(_seconds)});
    return value;
}

std::optional<QString> SessionTable::find(const QString& value)
{
    const std::lock_guard lock(_mutex);
    const auto found = _sessions.constFind(value);
    // The expiry is fixed by open; a lookup does not extend it.
    if (found == _sessions.constEnd() || found->expires < QDateTime::currentDateTimeUtc())
        return std::nullopt;
    return found->login;
}

void SessionTable::expireAll()
{
    const std::lock_guard lock(_mutex);
    _sessions.clear();
}

} // namespace kelvane::standin
