#pragma once

#include "data/IDataManager.h"

namespace kelvane {

/// The values of a change of an item whose earlier change still waits in the queue, which the new entry replaces.
///
/// The edit form starts from the stored item, so each value of the new change that is still the stored one keeps the
/// earlier change's value, and every value that the person changed this time takes the new one: two edits of
/// different fields both reach the server. While the earlier entry waits to be sent, the new one keeps its command
/// (a new item stays new), its folder and the server version it was made on. A queued delete, or values of no
/// command that holds values, are replaced whole.
AttributesPtr mergeQueuedChange(const KelvaneItem& queued, KelvaneItem& change, const AttributesPtr& values);

/// Writes the change that the item now carries into the offline queue, and reports it.
///
/// A change that replaces an entry being sent takes another attempt counter than that entry, so that the end of the
/// send leaves the new change queued. The store's failure goes to error; success is called only once the entry is
/// written.
void writeToOfflineQueue(const KelvaneItemPtr& item, AttributesPtr values, const Callback<>& success,
                         const ErrorCallback& error, const DataManagerContextPtr& context);

} // namespace kelvane
