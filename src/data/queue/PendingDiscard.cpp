/*
 * Reads the queued entry first, because the delete names its attempt counter; an item without a
 * unique id is left alone.
 */
#include "data/queue/PendingDiscard.h"

#include "store/DataAdapter.h"

namespace kelvane {

void discardQueuedChange(const KelvaneItem& item)
{
    if (!item.uniqueId)
        return;
    DataAdapter& store = DataAdapter::getInstance();
    if (const KelvaneItemPtr queued = store.getPendingUpdate(item.list(), *item.uniqueId))
        store.deleteItemUpdate(item.list(), *item.uniqueId, queued->updateAttempt);
}

} // namespace kelvane
