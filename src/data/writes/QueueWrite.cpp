#include "data/writes/QueueWrite.h"

#include "data/DataManagerSupport.h"
#include "data/sync/SyncManager.h"
#include "store/DataAdapter.h"

namespace kelvane {

using namespace datamanager;

void writeToOfflineQueue(const KelvaneItemPtr& item, const AttributesPtr& values, const Callback<>& success,
                         const ErrorCallback& error, const DataManagerContextPtr& context)
{
    bool written = false;
    try {
        DataAdapter& store = DataAdapter::getInstance();
        if (item->uniqueId) {
            const KelvaneItemPtr queued = store.getPendingUpdate(item->list(), *item->uniqueId);
            if (queued && queued->updateAttempt >= item->updateAttempt)
                item->updateAttempt = queued->updateAttempt + 1;
        }
        store.saveItemUpdate(*item, values, context.get());
        written = true;
    } catch (const std::exception& failure) {
        error(*DataManagerError::Factory(failure));
    }
    if (!written)
        return;
    // The change is sent by the next run, which a list kept in the background would otherwise not be sure of.
    const KelvaneListPtr list = item->list();
    if (list && list->syncData->syncMode == SyncModeEnum::Background)
        SyncManager::getInstance().scheduleSync();
    else
        SyncManager::getInstance().rearm();
    success();
}

} // namespace kelvane
