#pragma once

#include "data/IDataManager.h"
#include "domain/enums/ServiceEnums.h"

#include <optional>

namespace kelvane {

/// Whose users a read asked for: a scope, or the members of one group (which counts as no scope).
struct UsersRead
{
    std::optional<UsersAndGroupsScopeEnum> scope;
    std::shared_ptr<KelvaneGroup> group;

    /// The scope that the store is told of when it saves the answer; -1 for the members of a group.
    UsersAndGroupsScopeEnum storeScope() const { return scope.value_or(static_cast<UsersAndGroupsScopeEnum>(-1)); }
};

/// Merges the server's users into the store, and marks them as the store had them.
///
/// A stored user of the web that the answer lists again keeps its marks and group, and gains those of this read; one
/// that it no longer lists is forgotten. A user the store did not hold keeps the server's record, which carries no
/// mark. Throws the store's failure.
void mergeUsers(const KelvaneWebPtr& web, const UsersRead& read, KelvaneUsers& answer,
                const DataManagerContextPtr& context);

/// Merges the server's groups of a scope into the store: the scope's stored groups that the answer no longer lists
/// are forgotten, the others saved under the scope. Throws the store's failure.
void mergeGroups(const KelvaneWebPtr& web, UsersAndGroupsScopeEnum scope, const KelvaneGroups& answer,
                 const DataManagerContextPtr& context);

} // namespace kelvane
