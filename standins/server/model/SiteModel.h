#pragma once

#include "server/model/ChangeLog.h"
#include "server/model/WebModel.h"

#include <QTimeZone>

#include <deque>

namespace kelvane::standin {

/// Everything the server knows: webs and their lists, users and groups, the change log. Not thread-safe:
/// the server holds its lock around every use.
class SiteModel
{
public:
    SiteModel();

    std::vector<std::unique_ptr<WebModel>> webs;
    // Deques keep references to their records valid while records are added.
    std::deque<UserRecord> users;
    std::deque<GroupRecord> groups;
    ChangeLog changes;
    /// The server's own time zone, in which dates are written when the client does not ask for UTC.
    QTimeZone timeZone;
    /// Whether rows give people as 2013 and Online servers do: "11;#Anna Berg,#i:0#.w|team\anna,#anna@x,#,#Anna Berg",
    /// the name followed by login, e-mail, SIP address and title. Older servers give "11;#Anna Berg".
    bool expandedPeople = false;

    WebModel& addWeb(const QString& path, const QString& title, const QString& description = {});
    /// The web at the server-relative path, without regard to case and to slashes at the ends.
    WebModel* web(const QString& path) const;
    /// The deepest web whose path begins the given path.
    WebModel* webAtStartOf(const QString& path) const;
    std::vector<WebModel*> subWebs(const WebModel& parent) const;
    /// The web of the list.
    WebModel* webOf(const ListModel& list) const;

    const UserRecord* user(int id) const;
    const UserRecord* userByLogin(const QString& login) const;
    UserRecord& addUser(const UserRecord& user);
    const GroupRecord* group(const QString& name) const;
    GroupRecord& addGroup(const GroupRecord& group);
    /// Users of the web: its own, or the site collection's when it inherits.
    std::vector<const UserRecord*> usersOf(const WebModel& web) const;
    std::vector<const GroupRecord*> groupsOf(const WebModel& web) const;
};

/// "sites/Team/" and "/sites/Team" both become "sites/Team".
QString trimSlashes(const QString& path);

} // namespace kelvane::standin
