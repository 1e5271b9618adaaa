#include "store/tables/UsersTable.h"

#include "base/errors/ErrorBase.h"
#include "store/StoreFile.h"
#include "store/sql/SqlTransaction.h"

using namespace Qt::StringLiterals;

namespace kelvane {
namespace {

const QString selectUsers = u"SELECT ID, sid, name, loginName, email, notes, isSiteAdmin, isDomainGroup, inWeb, "
                            "inSite, [group] FROM Users "_s;

std::optional<QList<std::shared_ptr<KelvaneUser>>> usersOf(SqlStatement& select)
{
    QList<std::shared_ptr<KelvaneUser>> users;
    while (select.next()) {
        auto user = std::make_shared<KelvaneUser>();
        user->ID = select.optionalText(0);
        user->sid = select.optionalText(1);
        user->name = select.optionalText(2);
        user->loginName = select.optionalText(3);
        user->email = select.optionalText(4);
        user->notes = select.optionalText(5);
        user->isSiteAdmin = select.optionalText(6);
        user->isDomainGroup = select.optionalText(7);
        user->inWeb = select.integer(8) != 0;
        user->inSite = select.integer(9) != 0;
        user->groupName = select.optionalText(10);
        users.append(user);
    }
    return users.isEmpty() ? std::nullopt : std::optional(users);
}

} // namespace

QString scopeCondition(UsersAndGroupsScopeEnum scope, bool groups)
{
    switch (scope) {
    case UsersAndGroupsScopeEnum::Web:
        return u"inWeb = 1"_s;
    case UsersAndGroupsScopeEnum::Site:
        return u"inSite = 1"_s;
    case UsersAndGroupsScopeEnum::All:
        // A group counts for All only when an All lookup saved it.
        return groups ? u"(inWeb = 1 AND inSite = 1)"_s : u"(inWeb = 1 OR inSite = 1)"_s;
    }
    throw ErrorBase(ErrorCodeEnum::UnknownProblem,
                    u"%1 is no scope of users and groups"_s.arg(static_cast<int>(scope)));
}

std::optional<QList<std::shared_ptr<KelvaneUser>>> UsersTable::ofWeb(int webRowId, UsersAndGroupsScopeEnum scope)
{
    auto select = _file.connection().prepare(selectUsers + u"WHERE webRowId = :webRowId AND "_s
                                             + scopeCondition(scope, false) + u" ORDER BY name, ID"_s);
    select.bind(":webRowId", webRowId);
    return usersOf(select);
}

std::optional<QList<std::shared_ptr<KelvaneUser>>> UsersTable::inGroup(const std::optional<QString>& groupName)
{
    auto select = _file.connection().prepare(selectUsers + u"WHERE [group] = :group ORDER BY name, ID"_s);
    select.bind(":group", groupName);
    return usersOf(select);
}

void UsersTable::save(int webRowId, const QList<std::shared_ptr<KelvaneUser>>& users)
{
    auto& connection = _file.connection();
    SqlTransaction transaction(connection);
    auto insert = connection.prepare(
        u"INSERT OR REPLACE INTO Users (ID, sid, name, loginName, email, notes, isSiteAdmin, isDomainGroup, inWeb, "
        "inSite, webRowId, [group]) VALUES (:ID, :sid, :name, :loginName, :email, :notes, :isSiteAdmin, "
        ":isDomainGroup, :inWeb, :inSite, :webRowId, :group)"_s);
    for (const auto& user : users) {
        insert.reset();
        insert.bind(":ID", user->ID)
            .bind(":sid", user->sid)
            .bind(":name", user->name)
            .bind(":loginName", user->loginName)
            .bind(":email", user->email)
            .bind(":notes", user->notes)
            .bind(":isSiteAdmin", user->isSiteAdmin)
            .bind(":isDomainGroup", user->isDomainGroup)
            .bind(":inWeb", user->inWeb)
            .bind(":inSite", user->inSite)
            .bind(":webRowId", webRowId)
            .bind(":group", user->groupName)
            .run();
    }
    transaction.commit();
}

void UsersTable::remove(const KelvaneUser& user)
{
    _file.connection().prepare(u"DELETE FROM Users WHERE ID = :ID"_s).bind(":ID", user.ID).run();
}

} // namespace kelvane
