#pragma once

#include "data/IDataManager.h"

namespace kelvane {

/// Writes the change that the item now carries into the offline queue, and reports it.
///
/// A change that replaces an entry being sent takes another attempt counter than that entry, so that the end of the
/// send leaves the new change queued. The store's failure goes to error; success is called only once the entry is
/// written.
void writeToOfflineQueue(const KelvaneItemPtr& item, const AttributesPtr& values, const Callback<>& success,
                         const ErrorCallback& error, const DataManagerContextPtr& context);

} // namespace kelvane
