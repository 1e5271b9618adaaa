/*
 * Derives two things from the shared state: the origin for absolute addresses, and the site user
 * that stands for a signed-in account.
 */
#include "server/http/ServerState.h"

namespace kelvane::standin {

QString ServerState::origin(const httplib::Request& request) const
{
    if (!options.publicOrigin.isEmpty())
        return options.publicOrigin;
    QString host = QString::fromStdString(request.get_header_value("Host"));
    if (host.isEmpty())
        host = QStringLiteral("127.0.0.1:%1").arg(port);
    return (https ? QStringLiteral("https://") : QStringLiteral("http://")) + host;
}

const UserRecord& ServerState::userOf(const Account& account)
{
    if (const UserRecord* known = model.userByLogin(account.login))
        return *known;
    QString login = account.login;
    if (!login.contains(u'\\'))
        login = options.domain + u'\\' + login;
    // Without a display name, the part after the last backslash serves: "CORP\anna" is named
    // "anna".
    return model.addUser({.loginName = login,
                          .name = account.name.isEmpty() ? account.login.section(u'\\', -1) : account.name,
                          .email = account.email,
                          .isSiteAdmin = account.isSiteAdmin});
}

} // namespace kelvane::standin
