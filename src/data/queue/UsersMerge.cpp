/*
 * Brings the stored users or groups of a web in line with an answer, reading the stored records
 * before the answer is saved. Users are matched by ID and changed in place, so the caller sees the
 * merged records too.
 */
#include "data/queue/UsersMerge.h"

#include "store/DataAdapter.h"

#include <QHash>
#include <QSet>

namespace kelvane {

void mergeUsers(const KelvaneWebPtr& web, const UsersRead& read, KelvaneUsers& answer,
                const DataManagerContextPtr& context)
{
    DataAdapter& store = DataAdapter::getInstance();
    const auto stored = store.getUserCollection(*web, UsersAndGroupsScopeEnum::All, context.get());
    if (stored) {
        QHash<QString, std::shared_ptr<KelvaneUser>> answered;
        for (const auto& user : answer)
            answered.insert(user->ID.value_or(QString()), user);

        KelvaneUsers gone;
        for (const auto& storedUser : *stored) {
            // Null when the answer has no user with this ID.
            const auto found = answered.value(storedUser->ID.value_or(QString()));
            if (!found) {
                gone.append(storedUser);
                continue;
            }
            // The save below writes the answer's records, so the stored marks are carried over
            // first and this read only adds its own. A user stored with inWeb alone and met in a
            // Site read ends with both marks.
            found->inWeb = storedUser->inWeb;
            found->inSite = storedUser->inSite;
            found->groupName = storedUser->groupName;
            // The group being read takes precedence over the stored name.
            if (read.group)
                found->groupName = read.group->name;
            if (read.scope == UsersAndGroupsScopeEnum::Web)
                found->inWeb = true;
            else if (read.scope == UsersAndGroupsScopeEnum::Site)
                found->inSite = true;
        }
        if (!gone.isEmpty())
            store.deleteUserCollection(gone, context.get());
    }
    store.saveUserCollection(*web, read.storeScope(), read.group.get(), answer, context.get());
}

void mergeGroups(const KelvaneWebPtr& web, UsersAndGroupsScopeEnum scope, const KelvaneGroups& answer,
                 const DataManagerContextPtr& context)
{
    DataAdapter& store = DataAdapter::getInstance();
    if (const auto stored = store.getGroupCollection(*web, scope, context.get())) {
        QSet<QString> answered;
        for (const auto& group : answer)
            answered.insert(group->ID.value_or(QString()));
        // With 1, 2 and 3 stored and 1 and 3 answered, group 2 is deleted; an empty answer deletes
        // every group stored for the scope.
        for (const auto& storedGroup : *stored) {
            if (!answered.contains(storedGroup->ID.value_or(QString())))
                store.deleteGroup(*storedGroup, context.get());
        }
    }
    store.saveGroupCollection(*web, scope, answer, context.get());
}

} // namespace kelvane
