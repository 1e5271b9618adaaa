#pragma once

#include "data/DataManagerError.h"
#include "domain/records/KelvaneItem.h"

#include <optional>

namespace kelvane {

/// The code of a change that the offline queue refuses because it could not be sent later as it was made.
inline constexpr int NotEditableOffline = 1002;

/// Why this change cannot wait in the offline queue, or nothing when it can.
///
/// The queue keeps an entry's values and rebuilds the item from them when it sends it. A new folder (whose name is
/// no value), a new discussion post (sent later as a reply to its folder) and a new item whose content type its list
/// does not know would reach the server as something else, so they are refused before anything is queued.
std::optional<ErrorBase> offlineRefusal(const KelvaneItem& item, UpdateCommandEnum command);

/// The folder that a queued new item or update goes to: the folder's path, else the list's root folder.
QString offlineFolder(const KelvaneItem& item, const KelvaneItemPtr& folder);

/// Gives a new item the members of its queue entry. The values are held, not copied, and receive the content
/// type's name and id.
void prepareOfflineNewItem(KelvaneItem& item, const AttributesPtr& values, const KelvaneItemPtr& folder);
/// Gives an item the members of a queued update, with the server version that the change was made on.
void prepareOfflineUpdate(KelvaneItem& item, const AttributesPtr& values, const KelvaneItemPtr& folder);
/// Gives an item the members of a queued delete.
void prepareOfflineDelete(KelvaneItem& item);

} // namespace kelvane
