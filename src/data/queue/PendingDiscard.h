#pragma once

#include "domain/records/KelvaneItem.h"

namespace kelvane {

/// Removes the item's queued change, if it has one, unless the entry changed since it was read. Throws the store's
/// failure.
void discardQueuedChange(const KelvaneItem& item);

} // namespace kelvane
