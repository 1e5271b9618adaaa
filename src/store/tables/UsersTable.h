#pragma once

#include "domain/enums/ServiceEnums.h"
#include "domain/records/KelvaneUser.h"

#include <QList>

#include <memory>
#include <optional>

namespace kelvane {

class StoreFile;

/// The Users table: one row per user id in the whole store, the one saved last.
class UsersTable
{
public:
    explicit UsersTable(StoreFile& file)
        : _file(file)
    {}

    /// The web's users in the scope, by name.
    std::optional<QList<std::shared_ptr<KelvaneUser>>> ofWeb(int webRowId, UsersAndGroupsScopeEnum scope);
    /// Last listed under the group's name, of any web, by name.
    std::optional<QList<std::shared_ptr<KelvaneUser>>> inGroup(const std::optional<QString>& groupName);
    void save(int webRowId, const QList<std::shared_ptr<KelvaneUser>>& users);
    void remove(const KelvaneUser& user);

private:
    StoreFile& _file;
};

/// The condition of a users or groups read in a scope; throws an ErrorBase for a value that is no scope.
QString scopeCondition(UsersAndGroupsScopeEnum scope, bool groups);

} // namespace kelvane
