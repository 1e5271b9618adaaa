// Users and groups of a web, read from the store or from the server and merged into the store; the sending and
// discarding of queued offline changes.

#include "base/Logging.h"
#include "data/DataManager.h"
#include "data/DataManagerSupport.h"
#include "data/queue/PendingDiscard.h"
#include "data/queue/PendingUpdateSend.h"
#include "data/queue/UsersMerge.h"
#include "data/sync/SyncManager.h"
#include "sharepoint/soap/SharePointService.h"
#include "store/DataAdapter.h"

namespace kelvane {

using namespace datamanager;

namespace {

template<typename Record>
QList<std::shared_ptr<Record>> shared(const QList<Record>& records)
{
    QList<std::shared_ptr<Record>> result;
    result.reserve(records.size());
    for (const Record& record : records)
        result.append(std::make_shared<Record>(record));
    return result;
}

ServiceError serviceError(DataManager* owner, const ErrorCallback& error)
{
    return ownedBy(owner, [error](const RemoteServiceError& failure) { error(*DataManagerError::Factory(failure)); });
}

/// Users from the store when it holds them and the call does not force a server read, else from the server, whose
/// answer is merged into the store. Nothing here pauses the synchronisation; a server answer arms its next run.
void readUsers(DataManager* owner, const KelvaneWebPtr& web, const UsersRead& read,
               Callback<const KelvaneUsers&> success, ErrorCallback error, DataManagerContextPtr context,
               const char* operation)
{
    success = orDebug(std::move(success), operation);
    error = orDebug(std::move(error), operation);
    context = orNew(std::move(context));

    if (!context->forceOnline()) {
        std::optional<KelvaneUsers> stored;
        try {
            DataAdapter& store = DataAdapter::getInstance();
            stored = read.group ? store.getUserCollectionInGroup(*web, *read.group, context.get())
                                : store.getUserCollection(*web, read.storeScope(), context.get());
        } catch (const std::exception& failure) {
            return error(*DataManagerError::Factory(failure));
        }
        if (stored)
            return success(*stored);
    }

    auto answered = ownedBy(owner, [web, read, success, error, context](const QList<KelvaneUser>& users) {
        SyncManager::getInstance().scheduleSync();
        KelvaneUsers answer = shared(users);
        try {
            mergeUsers(web, read, answer, context);
        } catch (const std::exception& failure) {
            return error(*DataManagerError::Factory(failure));
        }
        success(answer);
    });
    SharePointService& service = SharePointService::getInstance();
    if (read.group)
        service.getUserCollectionFromGroup(web, *read.group, answered, serviceError(owner, error), context);
    else if (read.scope == UsersAndGroupsScopeEnum::Web)
        service.getUserCollectionFromWeb(web, answered, serviceError(owner, error), context);
    else
        service.getUserCollectionFromSite(web, answered, serviceError(owner, error), context);
}

/// Groups as users are read: the store first, else the server with a merge.
void readGroups(DataManager* owner, const KelvaneWebPtr& web, UsersAndGroupsScopeEnum scope,
                Callback<const KelvaneGroups&> success, ErrorCallback error, DataManagerContextPtr context,
                const char* operation)
{
    success = orDebug(std::move(success), operation);
    error = orDebug(std::move(error), operation);
    context = orNew(std::move(context));

    if (!context->forceOnline()) {
        std::optional<KelvaneGroups> stored;
        try {
            stored = DataAdapter::getInstance().getGroupCollection(*web, scope, context.get());
        } catch (const std::exception& failure) {
            return error(*DataManagerError::Factory(failure));
        }
        if (stored)
            return success(*stored);
    }

    auto answered = ownedBy(owner, [web, scope, success, error, context](const QList<KelvaneGroup>& groups) {
        SyncManager::getInstance().scheduleSync();
        const KelvaneGroups answer = shared(groups);
        try {
            mergeGroups(web, scope, answer, context);
        } catch (const std::exception& failure) {
            return error(*DataManagerError::Factory(failure));
        }
        success(answer);
    });
    SharePointService& service = SharePointService::getInstance();
    if (scope == UsersAndGroupsScopeEnum::Web)
        service.getGroupCollectionFromWeb(web, answered, serviceError(owner, error), context);
    else
        service.getGroupCollectionFromSite(web, answered, serviceError(owner, error), context);
}

} // namespace

void DataManager::getUserCollectionFromWeb(const KelvaneWebPtr& web, Callback<const KelvaneUsers&> success,
                                           ErrorCallback error, DataManagerContextPtr context)
{
    readUsers(this, web, {UsersAndGroupsScopeEnum::Web, nullptr}, std::move(success), std::move(error),
              std::move(context), "getUserCollectionFromWeb");
}

void DataManager::getUserCollectionFromSite(const KelvaneWebPtr& web, Callback<const KelvaneUsers&> success,
                                            ErrorCallback error, DataManagerContextPtr context)
{
    readUsers(this, web, {UsersAndGroupsScopeEnum::Site, nullptr}, std::move(success), std::move(error),
              std::move(context), "getUserCollectionFromSite");
}

void DataManager::getAllUserCollection(const KelvaneWebPtr& web, Callback<const KelvaneUsers&> success,
                                       ErrorCallback error, DataManagerContextPtr context)
{
    readUsers(this, web, {UsersAndGroupsScopeEnum::All, nullptr}, std::move(success), std::move(error),
              std::move(context), "getAllUserCollection");
}

void DataManager::getUserCollectionInGroup(const KelvaneWebPtr& web, const std::shared_ptr<KelvaneGroup>& group,
                                           Callback<const KelvaneUsers&> success, ErrorCallback error,
                                           DataManagerContextPtr context)
{
    readUsers(this, web, {std::nullopt, group}, std::move(success), std::move(error), std::move(context),
              "getUserCollectionInGroup");
}

void DataManager::getGroupCollectionFromWeb(const KelvaneWebPtr& web, Callback<const KelvaneGroups&> success,
                                            ErrorCallback error, DataManagerContextPtr context)
{
    readGroups(this, web, UsersAndGroupsScopeEnum::Web, std::move(success), std::move(error), std::move(context),
               "getGroupCollectionFromWeb");
}

void DataManager::getAllGroupCollection(const KelvaneWebPtr& web, Callback<const KelvaneGroups&> success,
                                        ErrorCallback error, DataManagerContextPtr context)
{
    readGroups(this, web, UsersAndGroupsScopeEnum::All, std::move(success), std::move(error), std::move(context),
               "getAllGroupCollection");
}

void DataManager::forceItemUpdate(const KelvaneListPtr& list, const QString& uniqueId, Callback<> success,
                                  Callback<const std::variant<QString, DataManagerError>&> error, bool ignoreConflicts,
                                  bool forceSyncList)
{
    std::make_shared<PendingUpdateSend>(this, list, uniqueId, std::move(success), std::move(error), ignoreConflicts,
                                        forceSyncList)
        ->start();
}

void DataManager::discardPendingItem(const KelvaneItemPtr& item)
{
    try {
        discardQueuedChange(*item);
    } catch (const std::exception& failure) {
        qCWarning(lcData) << "the pending change could not be discarded:" << failure.what();
    }
}

} // namespace kelvane
