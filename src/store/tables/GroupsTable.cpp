#include "store/tables/GroupsTable.h"

#include "store/StoreFile.h"
#include "store/sql/SqlTransaction.h"
#include "store/tables/UsersTable.h"

using namespace Qt::StringLiterals;

namespace kelvane {

std::optional<QList<std::shared_ptr<KelvaneGroup>>> GroupsTable::ofWeb(int webRowId, UsersAndGroupsScopeEnum scope)
{
    auto select = _file.connection().prepare(
        u"SELECT ID, name, description, type, ownerID, ownerIsUser FROM Groups WHERE webRowId = :webRowId AND "_s
        + scopeCondition(scope, true) + u" ORDER BY name, ID"_s);
    select.bind(":webRowId", webRowId);
    QList<std::shared_ptr<KelvaneGroup>> groups;
    while (select.next()) {
        auto group = std::make_shared<KelvaneGroup>();
        group->ID = select.optionalText(0);
        group->name = select.optionalText(1);
        group->description = select.optionalText(2);
        group->type = select.optionalText(3);
        group->ownerID = select.optionalText(4);
        group->ownerIsUser = select.optionalText(5);
        groups.append(group);
    }
    return groups.isEmpty() ? std::nullopt : std::optional(groups);
}

void GroupsTable::save(int webRowId, UsersAndGroupsScopeEnum scope, const QList<std::shared_ptr<KelvaneGroup>>& groups)
{
    scopeCondition(scope, true);
    const bool inWeb = scope == UsersAndGroupsScopeEnum::Web || scope == UsersAndGroupsScopeEnum::All;
    const bool inSite = scope == UsersAndGroupsScopeEnum::Site || scope == UsersAndGroupsScopeEnum::All;
    auto& connection = _file.connection();
    SqlTransaction transaction(connection);
    auto insert = connection.prepare(
        u"INSERT OR REPLACE INTO Groups (ID, name, description, type, ownerID, ownerIsUser, inWeb, inSite, "
        "webRowId) VALUES (:ID, :name, :description, :type, :ownerID, :ownerIsUser, :inWeb, :inSite, :webRowId)"_s);
    for (const auto& group : groups) {
        insert.reset();
        insert.bind(":ID", group->ID)
            .bind(":name", group->name)
            .bind(":description", group->description)
            .bind(":type", group->type)
            .bind(":ownerID", group->ownerID)
            .bind(":ownerIsUser", group->ownerIsUser)
            .bind(":webRowId", webRowId);
        inWeb ? insert.bind(":inWeb", 1) : insert.bindNull(":inWeb");
        inSite ? insert.bind(":inSite", 1) : insert.bindNull(":inSite");
        insert.run();
    }
    transaction.commit();
}

void GroupsTable::remove(const KelvaneGroup& group)
{
    _file.connection().prepare(u"DELETE FROM Groups WHERE ID = :ID"_s).bind(":ID", group.ID).run();
}

} // namespace kelvane
