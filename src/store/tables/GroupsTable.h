#pragma once

#include "domain/enums/ServiceEnums.h"
#include "domain/records/KelvaneUser.h"

#include <QList>

#include <memory>
#include <optional>

namespace kelvane {

class StoreFile;

/// The Groups table: one row per group id in the whole store, marked with the scope of the lookup that saved it.
class GroupsTable
{
public:
    explicit GroupsTable(StoreFile& file)
        : _file(file)
    {}

    /// The web's groups in the scope, by name.
    std::optional<QList<std::shared_ptr<KelvaneGroup>>> ofWeb(int webRowId, UsersAndGroupsScopeEnum scope);
    /// The scope's marks replace the earlier ones: a mark it does not set is NULL.
    void save(int webRowId, UsersAndGroupsScopeEnum scope, const QList<std::shared_ptr<KelvaneGroup>>& groups);
    void remove(const KelvaneGroup& group);

private:
    StoreFile& _file;
};

} // namespace kelvane
