#pragma once

#include "domain/records/KelvaneItem.h"

#include <optional>

namespace kelvane {

class StoreFile;

/// The ItemUpdates table: the queue of item changes made offline, one entry per item unique id in each site. The list
/// given to each operation names the site: its web's, or the stored list's.
///
/// Each entry's attempt counter works as an optimistic lock: a guarded change applies only while the entry still
/// holds the attempt that the caller read.
class ItemUpdatesTable
{
public:
    explicit ItemUpdatesTable(StoreFile& file)
        : _file(file)
    {}

    /// Replaces the entry of the item's unique id with its pending change and the map of new values.
    void save(const KelvaneItem& item, const AttributesPtr& attributes);
    /// Oldest first, then by command.
    KelvaneItems ofList(const KelvaneListPtr& list);
    /// By the exact unique id.
    KelvaneItemPtr find(const KelvaneListPtr& list, const QString& uniqueId);
    bool remove(const KelvaneListPtr& list, const QString& uniqueId, int updateAttempt);
    /// A change token is kept only when the entry has none yet.
    bool updateState(const KelvaneListPtr& list, const QString& uniqueId, int oldAttempt, UpdateStateEnum state,
                     const std::optional<QString>& message, int newAttempt, const std::optional<QString>& changeToken);
    /// The entries of the list's name in its site.
    void removeOfList(const KelvaneList& list);

private:
    StoreFile& _file;
};

} // namespace kelvane
