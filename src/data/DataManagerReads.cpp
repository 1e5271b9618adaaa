#include "data/DataManager.h"
#include "data/DataManagerSupport.h"
#include "data/DelayedOperations.h"
#include "data/reads/ForcedSync.h"
#include "data/reads/ReadMerges.h"
#include "data/sync/SyncManager.h"
#include "sharepoint/soap/SharePointService.h"
#include "store/DataAdapter.h"

#include <QPointer>

// The reads: from the store when it holds an answer and the call is not forced online, then refreshed from the
// server later; otherwise from the server, merged into the store.

namespace kelvane {

using namespace datamanager;

namespace {

ServiceError fromService(ErrorCallback error)
{
    return
        [error = std::move(error)](const RemoteServiceError& failure) { error(*DataManagerError::Factory(failure)); };
}

/// What a refresh passes: it only updates the store, and a failure of it is dropped.
template<typename... Arguments>
Callback<Arguments...> ignored()
{
    return [](Arguments...) {};
}

ErrorCallback ignoredError(const char* operation)
{
    return [operation](const DataManagerError& error) {
        qCDebug(lcData) << "Refresh" << operation << "failed:" << error.toString();
    };
}

bool onSyncView(const KelvaneList& list, const KelvaneViewPtr& view)
{
    return view && list.hasOfflineSupport() && view->name == list.syncData->syncView;
}

/// Pages read through the sync view of a list kept as browsed are stored, so that what was seen is there offline.
bool savesItems(const KelvaneList& list, const KelvaneViewPtr& view)
{
    return list.syncData->syncMode == SyncModeEnum::Browsed && onSyncView(list, view);
}

void stopSynchronisation()
{
    SyncManager::getInstance().stop();
}

} // namespace

void DataManager::scheduleRefresh(const QString& operation, Callback<> refresh)
{
    DelayedOperations::instance().setTimer(this, operation, TIMER_DELAY, std::move(refresh));
}

// The root web

void DataManager::getRootWeb(const KelvaneSitePtr& site, Callback<const KelvaneWebPtr&> success, ErrorCallback error,
                             DataManagerContextPtr context)
{
    success = orDebug(std::move(success), "getRootWeb");
    error = orDebug(std::move(error), "getRootWeb");
    context = orNew(std::move(context));
    if (!context->forceOnline()) {
        KelvaneWebPtr stored;
        if (!attempt([&] { stored = DataAdapter::getInstance().getRootWeb(site, context.get()); }, error))
            return;
        if (stored) {
            success(stored);
            return;
        }
    }
    getRootWebOnline(site, context, std::move(success), std::move(error));
}

void DataManager::getRootWebOnline(const KelvaneSitePtr& site, const DataManagerContextPtr& context,
                                   Callback<const KelvaneWebPtr&> success, ErrorCallback error)
{
    stopSynchronisation();
    SharePointService::getInstance().getRootWeb(
        site,
        [context, success, error](const KelvaneWebPtr& web) {
            if (attempt([&] { saveRootWeb(*web, context.get()); }, error))
                success(web);
        },
        fromService(error), context);
}

// Child webs

void DataManager::getWebCollection(const KelvaneWebPtr& web, Callback<const KelvaneWebs&> success, ErrorCallback error,
                                   DataManagerContextPtr context)
{
    success = orDebug(std::move(success), "getWebCollection");
    error = orDebug(std::move(error), "getWebCollection");
    context = orNew(std::move(context));
    if (!context->forceOnline()) {
        std::optional<KelvaneWebs> stored;
        if (!attempt([&] { stored = DataAdapter::getInstance().getWebCollection(web, context.get()); }, error))
            return;
        if (stored && !stored->isEmpty()) {
            success(*stored);
            scheduleRefresh(QStringLiteral("getWebCollectionOnline"), [this, web, context] {
                getWebCollectionOnline(web, context, ignored<const KelvaneWebs&>(),
                                       ignoredError("getWebCollectionOnline"));
            });
            return;
        }
    }
    getWebCollectionOnline(web, context, std::move(success), std::move(error));
}

void DataManager::getWebCollectionOnline(const KelvaneWebPtr& web, const DataManagerContextPtr& context,
                                         Callback<const KelvaneWebs&> success, ErrorCallback error)
{
    stopSynchronisation();
    SharePointService::getInstance().getWebCollection(
        web,
        [web, context, success, error](const QList<KelvaneWebPtr>& webs) {
            if (attempt([&] { synchronizeLocalWebs(web, webs, context.get()); }, error))
                success(webs);
        },
        fromService(error), context);
}

// Lists

void DataManager::getListCollection(const KelvaneWebPtr& web, Callback<const KelvaneLists&> success,
                                    ErrorCallback error, DataManagerContextPtr context)
{
    success = orDebug(std::move(success), "getListCollection");
    error = orDebug(std::move(error), "getListCollection");
    context = orNew(std::move(context));
    if (!context->forceOnline()) {
        std::optional<KelvaneLists> stored;
        if (!attempt([&] { stored = DataAdapter::getInstance().getListCollection(web, context.get()); }, error))
            return;
        if (stored && !stored->isEmpty()) {
            success(*stored);
            scheduleRefresh(QStringLiteral("getListCollectionOnline"), [this, web, context] {
                getListCollectionOnline(web, context, ignored<const KelvaneLists&>(),
                                        ignoredError("getListCollectionOnline"));
            });
            return;
        }
    }
    getListCollectionOnline(web, context, std::move(success), std::move(error));
}

void DataManager::getListCollectionOnline(const KelvaneWebPtr& web, const DataManagerContextPtr& context,
                                          Callback<const KelvaneLists&> success, ErrorCallback error)
{
    stopSynchronisation();
    SharePointService::getInstance().getListCollection(
        web,
        [web, context, success, error](const QList<KelvaneListPtr>& lists) {
            if (attempt([&] { synchronizeLocalLists(web, lists, context.get()); }, error))
                success(lists);
        },
        fromService(error), context);
}

// Webs and lists together

void DataManager::getWebAndListCollection(const KelvaneWebPtr& web, Callback<const KelvaneElements&> success,
                                          ErrorCallback error, DataManagerContextPtr context)
{
    success = orDebug(std::move(success), "getWebAndListCollection");
    error = orDebug(std::move(error), "getWebAndListCollection");
    context = orNew(std::move(context));
    if (!context->forceOnline()) {
        std::optional<KelvaneElements> stored;
        if (!attempt([&] { stored = DataAdapter::getInstance().getWebAndListCollection(web, context.get()); }, error))
            return;
        if (stored && !stored->isEmpty()) {
            success(*stored);
            scheduleRefresh(QStringLiteral("getWebAndListCollectionOnline"), [this, web, context] {
                getWebAndListCollectionOnline(web, context, ignored<const KelvaneElements&>(),
                                              ignoredError("getWebAndListCollectionOnline"));
            });
            return;
        }
    }
    getWebAndListCollectionOnline(web, context, std::move(success), std::move(error));
}

void DataManager::getWebAndListCollectionOnline(const KelvaneWebPtr& web, const DataManagerContextPtr& context,
                                                Callback<const KelvaneElements&> success, ErrorCallback error)
{
    struct Halves
    {
        KelvaneWebs webs;
        KelvaneLists lists;
        int done = 0;
        int failed = 0;
        std::optional<DataManagerError> lastFailure;
    };
    auto halves = std::make_shared<Halves>();

    auto checkEnd = [halves, success, error] {
        if (halves->done + halves->failed != 2)
            return;
        if (halves->failed == 2) {
            error(*halves->lastFailure);
            return;
        }
        KelvaneElements elements;
        for (const auto& child : std::as_const(halves->webs))
            elements.append(child);
        for (const auto& list : std::as_const(halves->lists))
            elements.append(list);
        success(elements);
    };
    auto failed = [halves, checkEnd](const DataManagerError& failure) {
        ++halves->failed;
        qCWarning(lcData).noquote() << QStringLiteral("Error in getWebsAndLists %1 - %2")
                                           .arg(QString::number(failure.errorID), failure.message);
        halves->lastFailure = failure;
        checkEnd();
    };

    getWebCollection(
        web,
        [halves, checkEnd](const KelvaneWebs& webs) {
            ++halves->done;
            halves->webs = webs;
            checkEnd();
        },
        failed, context);
    getListCollection(
        web,
        [halves, checkEnd](const KelvaneLists& lists) {
            ++halves->done;
            halves->lists = lists;
            checkEnd();
        },
        failed, context);
}

// One list's definition

void DataManager::getList(const KelvaneWebPtr& web, const QString& listName, Callback<const KelvaneListPtr&> success,
                          ErrorCallback error, DataManagerContextPtr context)
{
    success = orDebug(std::move(success), "getList");
    error = orDebug(std::move(error), "getList");
    context = orNew(std::move(context));
    if (!context->forceOnline()) {
        KelvaneListPtr stored;
        if (!attempt([&] { stored = DataAdapter::getInstance().getList(web, listName, context.get()); }, error))
            return;
        if (stored && stored->isFullLoaded()) {
            success(stored);
            return;
        }
    }
    getListOnline(web, listName, context, std::move(success), std::move(error));
}

void DataManager::getListOnline(const KelvaneWebPtr& web, const QString& listName, const DataManagerContextPtr& context,
                                Callback<const KelvaneListPtr&> success, ErrorCallback error)
{
    stopSynchronisation();
    SharePointService::getInstance().getList(
        web, listName,
        [context, success, error](const KelvaneListPtr& list) {
            if (attempt([&] { synchronizeLocalList(*list, context.get()); }, error))
                success(list);
        },
        fromService(error), context);
}

void DataManager::resetCacheList(const KelvaneListPtr& list, DataManagerContextPtr context)
{
    DataAdapter::getInstance().resetListData(*list, context.get());
    removeFolderLater(list->getLocalFolderPath());
    if (!list->name || !list->web())
        return;
    auto online = std::make_shared<DataManagerContext>();
    online->setForceOnline(true);
    getList(list->web(), *list->name, ignored<const KelvaneListPtr&>(), ignoredError("resetCacheList"), online);
}

// Pages of items

void DataManager::getItemCollection(const KelvaneListPtr& list, Callback<const std::optional<KelvaneItems>&> success,
                                    ErrorCallback error, const KelvaneViewPtr& view, const KelvaneItemPtr& folder,
                                    const std::optional<ItemFilter>& filter, DataManagerContextPtr context)
{
    success = orDebug(std::move(success), "getItemCollection");
    error = orDebug(std::move(error), "getItemCollection");
    context = orNew(std::move(context));

    if (context->forceOnline() && context->forceSyncList() && onSyncView(*list, view)) {
        forceSyncAndWait(
            list, [self = QPointer<DataManager>(this), list, view, folder, filter, context, success, error] {
                if (self)
                    self->getItemCollectionStored(list, view, folder, filter, context, true, success, error);
            });
        return;
    }
    if (context->forceOnline()) {
        getItemCollectionOnline(list, view, folder, filter, context, std::move(success), std::move(error));
        return;
    }
    if (savesItems(*list, view)) {
        // A browsed list has in the store only the pages seen so far: the server gives the next ones, and the
        // store stands in when the server cannot be reached.
        getItemCollectionOnline(list, view, folder, filter, context, success,
                                [list, view, folder, filter, context, success, error](const DataManagerError& failure) {
                                    const bool pagingTheServer = context->lastItemCollectionPositionNext()
                                        && !context->lastItemCollectionPositionNext()->isEmpty();
                                    std::optional<KelvaneItems> page;
                                    if (!pagingTheServer)
                                        attempt([&] {
                                            page = DataAdapter::getInstance().getItemCollection(
                                                list, view, folder, filter.value_or(ItemFilter()), *context);
                                        });
                                    if (page && !page->isEmpty())
                                        success(page);
                                    else
                                        error(failure);
                                });
        return;
    }
    getItemCollectionStored(list, view, folder, filter, context, false, std::move(success), std::move(error));
}

void DataManager::getItemCollectionStored(const KelvaneListPtr& list, const KelvaneViewPtr& view,
                                          const KelvaneItemPtr& folder, const std::optional<ItemFilter>& filter,
                                          const DataManagerContextPtr& context, bool synchronized,
                                          Callback<const std::optional<KelvaneItems>&> success, ErrorCallback error)
{
    std::optional<KelvaneItems> page;
    if (!attempt(
            [&] {
                page = DataAdapter::getInstance().getItemCollection(list, view, folder, filter.value_or(ItemFilter()),
                                                                    *context);
            },
            error))
        return;
    const bool empty = !page || page->isEmpty();
    if (empty && (!folder || !synchronized)) {
        getItemCollectionOnline(list, view, folder, filter, context, std::move(success), std::move(error));
        return;
    }
    success(empty ? std::nullopt : page);
    scheduleRefresh(QStringLiteral("getItemCollectionOnline"), [this, list, view, folder, filter] {
        getItemCollectionOnline(list, view, folder, filter, std::make_shared<DataManagerContext>(),
                                ignored<const std::optional<KelvaneItems>&>(), ignoredError("getItemCollectionOnline"));
    });
}

void DataManager::getItemCollectionOnline(const KelvaneListPtr& list, const KelvaneViewPtr& view,
                                          const KelvaneItemPtr& folder, const std::optional<ItemFilter>& filter,
                                          const DataManagerContextPtr& context,
                                          Callback<const std::optional<KelvaneItems>&> success, ErrorCallback error)
{
    stopSynchronisation();
    const bool saveItems = savesItems(*list, view);
    SharePointService::getInstance().getItemCollection(
        list,
        [saveItems, context, success](const KelvaneItems& items) {
            if (saveItems && !items.isEmpty())
                if (const auto failure =
                        attempt([&] { DataAdapter::getInstance().saveItemCollection(items, context.get()); }))
                    qCWarning(lcData) << "A browsed page was not stored:" << failure->toString();
            success(items);
        },
        fromService(error), view, folder, filter, context);
}

} // namespace kelvane
