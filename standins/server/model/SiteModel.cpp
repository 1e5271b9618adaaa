/*
 * Looks up and adds webs, users and groups by walking plain containers; a lookup for a single
 * record gives null when it finds none. Paths given to addWeb and to the web lookups lose their
 * outer slashes first, and text is compared without regard to case. A web knows its parent by path
 * only, so a parent must be added before its sub-webs. Users and groups take new ids from one
 * shared number range.
 */
#include "server/model/SiteModel.h"

#include <QUuid>

namespace kelvane::standin {

QString trimSlashes(const QString& path)
{
    qsizetype begin = 0;
    qsizetype end = path.size();
    while (begin < end && path[begin] == u'/')
        ++begin;
    while (end > begin && path[end - 1] == u'/')
        --end;
    return path.mid(begin, end - begin);
}

SiteModel::SiteModel()
    : timeZone("America/New_York")
{}

WebModel& SiteModel::addWeb(const QString& path, const QString& title, const QString& description)
{
    auto web = std::make_unique<WebModel>();
    web->path = trimSlashes(path);
    // The parent must already be in webs: "sites/team/projects" gets "sites/team" if that web
    // exists, otherwise an empty parentPath, which places it under the root web. Adding the parent
    // later does not change this.
    web->parentPath = web->path.contains(u'/') ? web->path.section(u'/', 0, -2) : QString();
    if (!this->web(web->parentPath))
        web->parentPath.clear();
    web->title = title;
    web->description = description;
    web->id = QUuid::createUuid().toString();
    webs.push_back(std::move(web));
    return *webs.back();
}

WebModel* SiteModel::web(const QString& path) const
{
    const QString wanted = trimSlashes(path);
    for (const auto& candidate : webs)
        if (candidate->path.compare(wanted, Qt::CaseInsensitive) == 0)
            return candidate.get();
    return nullptr;
}

WebModel* SiteModel::webAtStartOf(const QString& path) const
{
    // The added slash makes whole path segments match: "sites/teamwork/" does not begin with
    // "sites/team/". The root web's empty prefix fits any path, so that web is the answer when no
    // longer path fits.
    const QString wanted = trimSlashes(path) + u'/';
    WebModel* best = nullptr;
    for (const auto& candidate : webs) {
        const QString prefix = candidate->path.isEmpty() ? QString() : candidate->path + u'/';
        if (wanted.startsWith(prefix, Qt::CaseInsensitive) && (!best || best->path.size() < candidate->path.size()))
            best = candidate.get();
    }
    return best;
}

std::vector<WebModel*> SiteModel::subWebs(const WebModel& parent) const
{
    std::vector<WebModel*> result;
    // The root web has an empty path and an empty parentPath, so without the address test it would
    // be listed as its own sub-web.
    for (const auto& candidate : webs)
        if (candidate.get() != &parent && candidate->parentPath.compare(parent.path, Qt::CaseInsensitive) == 0)
            result.push_back(candidate.get());
    return result;
}

WebModel* SiteModel::webOf(const ListModel& list) const
{
    for (const auto& candidate : webs)
        for (const auto& owned : candidate->lists)
            if (owned.get() == &list)
                return candidate.get();
    return nullptr;
}

const UserRecord* SiteModel::user(int id) const
{
    for (const UserRecord& candidate : users)
        if (candidate.id == id)
            return &candidate;
    return nullptr;
}

const UserRecord* SiteModel::userByLogin(const QString& login) const
{
    // Only the part after the last backslash has to agree, so "anna" and "team\anna" find the same
    // record.
    const QString bareLogin = login.section(u'\\', -1);
    for (const UserRecord& candidate : users)
        if (candidate.loginName.compare(login, Qt::CaseInsensitive) == 0
            || candidate.loginName.section(u'\\', -1).compare(bareLogin, Qt::CaseInsensitive) == 0)
            return &candidate;
    return nullptr;
}

UserRecord& SiteModel::addUser(const UserRecord& user)
{
    users.push_back(user);
    // An id of 0 asks for a new one above those of users and groups alike: with users 1 and 5 and
    // group 7 it becomes 8. The record is already in the deque, but its 0 cannot raise the
    // maximum. Any other id is kept, so the caller must see that it is unique.
    if (users.back().id == 0) {
        int highest = 0;
        for (const UserRecord& other : users)
            highest = std::max(highest, other.id);
        for (const GroupRecord& other : groups)
            highest = std::max(highest, other.id);
        users.back().id = highest + 1;
    }
    return users.back();
}

const GroupRecord* SiteModel::group(const QString& name) const
{
    for (const GroupRecord& candidate : groups)
        if (candidate.name.compare(name, Qt::CaseInsensitive) == 0)
            return &candidate;
    return nullptr;
}

GroupRecord& SiteModel::addGroup(const GroupRecord& group)
{
    groups.push_back(group);
    if (groups.back().id == 0) {
        int highest = 0;
        for (const UserRecord& other : users)
            highest = std::max(highest, other.id);
        for (const GroupRecord& other : groups)
            highest = std::max(highest, other.id);
        groups.back().id = highest + 1;
    }
    return groups.back();
}

std::vector<const UserRecord*> SiteModel::usersOf(const WebModel& web) const
{
    std::vector<const UserRecord*> result;
    for (const UserRecord& candidate : users)
        if (web.userIds.isEmpty() || web.userIds.contains(candidate.id))
            result.push_back(&candidate);
    return result;
}

std::vector<const GroupRecord*> SiteModel::groupsOf(const WebModel& web) const
{
    std::vector<const GroupRecord*> result;
    for (const GroupRecord& candidate : groups)
        if (web.groupIds.isEmpty() || web.groupIds.contains(candidate.id))
            result.push_back(&candidate);
    return result;
}

} // namespace kelvane::standin
