// Item writes and item operations of the data manager: create, change and delete items, on the server or in the
// offline queue, check-in and check-out, and moderation.

#include "data/DataManager.h"
#include "data/DataManagerSupport.h"
#include "data/queue/PendingDiscard.h"
#include "data/sync/SyncManager.h"
#include "data/writes/ItemValues.h"
#include "data/writes/OfflineEdit.h"
#include "data/writes/QueueWrite.h"
#include "sharepoint/soap/SharePointService.h"

#include <QDir>

namespace kelvane {

using namespace datamanager;

namespace {

/// The server client's failure as the data layer's error, dropped once the data manager is gone.
ServiceError serviceError(DataManager* owner, ErrorCallback error)
{
    return ownedBy(owner, [error = std::move(error)](const RemoteServiceError& failure) {
        error(*DataManagerError::Factory(failure));
    });
}

/// As `serviceError`, for a save: when the server took part of it, the error carries the item as the server now
/// holds it, read back by its id, so that nobody takes the save for one that changed nothing.
ServiceError saveError(DataManager* owner, const KelvaneListPtr& list, ErrorCallback error)
{
    return ownedBy(owner, [owner, list, error = std::move(error)](const RemoteServiceError& failure) {
        const std::shared_ptr<DataManagerError> converted = DataManagerError::Factory(failure);
        if (!failure.changedItemId || failure.changedItemId->isEmpty()) {
            error(*converted);
            return;
        }
        SharePointService::getInstance().getItem(
            *failure.changedItemId, list,
            ownedBy(owner,
                    [converted, error](const KelvaneItemPtr& saved) {
                        converted->savedItem = saved;
                        error(*converted);
                    }),
            ownedBy(owner, [converted, error](const RemoteServiceError&) { error(*converted); }));
    });
}

void refuse(const ErrorCallback& error, const ErrorBase& refusal)
{
    error(*DataManagerError::Factory(refusal));
}

void changeApprovalStatus(DataManager* owner, const KelvaneItemPtr& item, SharePointApprovalStatusEnum status,
                          const QString& comment, Callback<> success, ErrorCallback error,
                          DataManagerContextPtr context, const char* operation)
{
    SyncManager::getInstance().stop();
    success = orDebug(std::move(success), operation);
    error = orDebug(std::move(error), operation);
    context = orNew(std::move(context));
    SharePointService::getInstance().changeApprovalStatus(item, status, comment, ownedBy(owner, success),
                                                          serviceError(owner, error), context);
}

} // namespace

void DataManager::addItem(const KelvaneItemPtr& newItem, Attributes& newAttributes, Callback<> success,
                          ErrorCallback error, const KelvaneItemPtr& folder, DataManagerContextPtr context)
{
    SyncManager::getInstance().stop();
    success = orDebug(std::move(success), "addItem");
    error = orDebug(std::move(error), "addItem");
    context = orNew(std::move(context));

    if (context->forceOfflineEdit()) {
        if (const auto refusal = offlineRefusal(*newItem, UpdateCommandEnum::NEW_ITEM))
            return refuse(error, *refusal);
        const auto values = std::make_shared<Attributes>(newAttributes);
        prepareOfflineNewItem(*newItem, values, folder);
        newAttributes = *values;
        writeToOfflineQueue(newItem, values, success, error, context);
        return;
    }
    SharePointService::getInstance().addItem(newItem, toItemValues(newAttributes), ownedBy(this, success),
                                             saveError(this, newItem->list(), error), folder, context);
}

void DataManager::updateItem(const KelvaneItemPtr& item, const Attributes& newAttributes, const KelvaneItemPtr& folder,
                             Callback<> success, ErrorCallback error, DataManagerContextPtr context)
{
    SyncManager::getInstance().stop();
    success = orDebug(std::move(success), "updateItem");
    error = orDebug(std::move(error), "updateItem");
    context = orNew(std::move(context));

    if (context->forceOfflineEdit()) {
        if (const auto refusal = offlineRefusal(*item, UpdateCommandEnum::UPDATE))
            return refuse(error, *refusal);
        const auto values = std::make_shared<Attributes>(newAttributes);
        prepareOfflineUpdate(*item, values, folder);
        writeToOfflineQueue(item, values, success, error, context);
        return;
    }
    SharePointService::getInstance().updateItem(item, toItemValues(newAttributes), ownedBy(this, success),
                                                saveError(this, item->list(), error), context);
}

void DataManager::deleteItem(const KelvaneItemPtr& item, Callback<> success, ErrorCallback error,
                             DataManagerContextPtr context)
{
    SyncManager::getInstance().stop();
    success = orDebug(std::move(success), "deleteItem");
    error = orDebug(std::move(error), "deleteItem");
    context = orNew(std::move(context));

    // An item made offline is not on the server yet: forgetting its entry deletes it.
    if (item->updateCommand == UpdateCommandEnum::NEW_ITEM) {
        bool discarded = false;
        try {
            discardQueuedChange(*item);
            discarded = true;
        } catch (const std::exception& failure) {
            error(*DataManagerError::Factory(failure));
        }
        if (discarded)
            success();
        return;
    }
    if (context->forceOfflineEdit()) {
        if (const auto refusal = offlineRefusal(*item, UpdateCommandEnum::DELETE))
            return refuse(error, *refusal);
        prepareOfflineDelete(*item);
        writeToOfflineQueue(item, nullptr, success, error, context);
        return;
    }
    const QString cacheFolder = item->getLocalFolderPath();
    SharePointService::getInstance().deleteItem(item,
                                                ownedBy(this,
                                                        [success, cacheFolder] {
                                                            if (!cacheFolder.isEmpty() && QDir(cacheFolder).exists())
                                                                removeFolderLater(cacheFolder);
                                                            success();
                                                        }),
                                                serviceError(this, error), context);
}

void DataManager::checkIn(const KelvaneItemPtr& item, const QString& comment, Callback<bool> success,
                          ErrorCallback error, DataManagerContextPtr context)
{
    SyncManager::getInstance().stop();
    success = orDebug(std::move(success), "checkIn");
    error = orDebug(std::move(error), "checkIn");
    context = orNew(std::move(context));
    SharePointService::getInstance().checkIn(item, comment, ownedBy(this, success), serviceError(this, error), context);
}

void DataManager::checkOut(const KelvaneItemPtr& item, Callback<bool> success, ErrorCallback error,
                           DataManagerContextPtr context)
{
    SyncManager::getInstance().stop();
    success = orDebug(std::move(success), "checkOut");
    error = orDebug(std::move(error), "checkOut");
    context = orNew(std::move(context));
    SharePointService::getInstance().checkOut(item, ownedBy(this, success), serviceError(this, error), context);
}

void DataManager::undoCheckOut(const KelvaneItemPtr& item, Callback<bool> success, ErrorCallback error,
                               DataManagerContextPtr context)
{
    SyncManager::getInstance().stop();
    success = orDebug(std::move(success), "undoCheckOut");
    error = orDebug(std::move(error), "undoCheckOut");
    context = orNew(std::move(context));
    SharePointService::getInstance().undoCheckOut(item, ownedBy(this, success), serviceError(this, error), context);
}

void DataManager::approveItem(const KelvaneItemPtr& item, const QString& comment, Callback<> success,
                              ErrorCallback error, DataManagerContextPtr context)
{
    changeApprovalStatus(this, item, SharePointApprovalStatusEnum::Approve, comment, std::move(success),
                         std::move(error), std::move(context), "approveItem");
}

void DataManager::rejectItem(const KelvaneItemPtr& item, const QString& comment, Callback<> success,
                             ErrorCallback error, DataManagerContextPtr context)
{
    changeApprovalStatus(this, item, SharePointApprovalStatusEnum::Reject, comment, std::move(success),
                         std::move(error), std::move(context), "rejectItem");
}

void DataManager::pendingItem(const KelvaneItemPtr& item, const QString& comment, Callback<> success,
                              ErrorCallback error, DataManagerContextPtr context)
{
    changeApprovalStatus(this, item, SharePointApprovalStatusEnum::Pending, comment, std::move(success),
                         std::move(error), std::move(context), "pendingItem");
}

} // namespace kelvane
