#pragma once

#include "base/async/Callback.h"
#include "domain/records/KelvaneList.h"

namespace kelvane::datamanager {

/// Has the synchronisation engine run the list's next pages now, and calls `then` once that run has ended, stopped or
/// failed. The "syncError" with which an earlier run is cancelled does not count: the wait is for this run alone.
void forceSyncAndWait(const KelvaneListPtr& list, Callback<> then);

} // namespace kelvane::datamanager
