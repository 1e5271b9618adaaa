#include "data/writes/QueueWrite.h"

#include "data/DataManagerSupport.h"
#include "data/sync/SyncManager.h"
#include "store/DataAdapter.h"

namespace kelvane {

using namespace datamanager;

namespace {

/// Whether the queued entry still waits to be sent, or is being sent now, as the change it was made on.
bool waitsToBeSent(const KelvaneItem& queued)
{
    return queued.updateState == UpdateStateEnum::NOT_PROCESSED || queued.updateState == UpdateStateEnum::ATTEMPTED;
}

} // namespace

AttributesPtr mergeQueuedChange(const KelvaneItem& queued, KelvaneItem& change, const AttributesPtr& values)
{
    if (!values || !queued.updateAttributes
        || (queued.updateCommand != UpdateCommandEnum::UPDATE && queued.updateCommand != UpdateCommandEnum::NEW_ITEM))
        return values;
    // The form showed the stored item, so a value that is still the stored one was not touched this time: the
    // queued change keeps its own value for it.
    auto merged = std::make_shared<Attributes>(*queued.updateAttributes);
    for (auto value = values->cbegin(); value != values->cend(); ++value) {
        const std::optional<QString> typed = value->isNull() ? std::nullopt : std::optional(value->toString());
        const bool untouched = attributeText(queued.attributes, value.key()) == typed;
        if (!untouched || !merged->contains(value.key()))
            merged->insert(value.key(), value.value());
    }
    if (waitsToBeSent(queued)) {
        // The server's version is still the one the first change was made on, and a new item is still new.
        change.updateVersion = queued.updateVersion;
        change.updateCommand = queued.updateCommand;
        change.updateFolder = queued.updateFolder;
    }
    change.updateAttributes = merged;
    return merged;
}

void writeToOfflineQueue(const KelvaneItemPtr& item, AttributesPtr values, const Callback<>& success,
                         const ErrorCallback& error, const DataManagerContextPtr& context)
{
    bool written = false;
    try {
        DataAdapter& store = DataAdapter::getInstance();
        if (item->uniqueId) {
            const KelvaneItemPtr queued = store.getPendingUpdate(item->list(), *item->uniqueId);
            if (queued && queued->updateAttempt >= item->updateAttempt)
                item->updateAttempt = queued->updateAttempt + 1;
            if (queued && item->updateCommand == UpdateCommandEnum::UPDATE)
                values = mergeQueuedChange(*queued, *item, values);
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
