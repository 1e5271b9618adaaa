#include "data/writes/QueueWrite.h"

#include "data/DataManagerSupport.h"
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
    if (written)
        success();
}

} // namespace kelvane
