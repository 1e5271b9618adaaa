#include "data/sync/SyncList.h"

#include "base/Logging.h"
#include "data/DataManager.h"
#include "data/queue/PendingSends.h"
#include "data/sync/NextPagePrefetch.h"
#include "data/sync/SyncEventData.h"
#include "data/sync/SyncManager.h"
#include "data/sync/SyncState.h"
#include "sharepoint/answers/SyncChanges.h"
#include "sharepoint/soap/SharePointService.h"
#include "store/DataAdapter.h"

#include <utility>

namespace kelvane {
SyncList::SyncList(KelvaneListPtr list, std::shared_ptr<NextPagePrefetch> prefetch, bool fetchAhead, QObject* parent)
    : AsyncOperation(parent)
    , _list(std::move(list))
    , _prefetch(std::move(prefetch))
    , _fetchAhead(fetchAhead && _prefetch)
    , _dataManager(std::make_unique<DataManager>())
{}

SyncList::~SyncList() = default;

void SyncList::start()
{
    AsyncOperation::start();
    dispatchSyncEvent(SyncManager::SYNC_LIST_START, SyncListEventData{this, _list});
    syncItemsWithPendingUpdates();
}

void SyncList::stop()
{
    AsyncOperation::stop();
    // A pause ends the forced run; the run that resumes this job asks for its next page itself.
    _fetchAhead = false;
}

void SyncList::syncItemsWithPendingUpdates()
{
    try {
        _pendingUpdates = DataAdapter::getInstance().getPendingUpdatesForList(_list);
    } catch (const std::exception& failure) {
        fail(errorOf(failure));
        return;
    }
    _pendingUpdatesCount = static_cast<int>(_pendingUpdates.size());
    ++_replay;
    processRemainingPendingUpdates();
}

void SyncList::processRemainingPendingUpdates()
{
    // Newest first; each entry only after the outcome of the one before, which the data manager has recorded in
    // the entry itself.
    while (!_pendingUpdates.isEmpty()) {
        const KelvaneItemPtr entry = _pendingUpdates.takeLast();
        const QString uniqueId = entry->uniqueId.value_or(QString());
        PendingSends& sends = PendingSends::instance();
        if (entry->updateState == UpdateStateEnum::ATTEMPTED && !sends.contains(*_list, uniqueId)) {
            // A send that ended without storing its outcome left it so; nobody is sending it now.
            DataAdapter& store = DataAdapter::getInstance();
            try {
                if (sends.taken(*_list, uniqueId) == entry->updateAttempt) {
                    store.deleteItemUpdate(_list, uniqueId, entry->updateAttempt);
                    sends.forgetTaken(*_list, uniqueId);
                    continue;
                }
                if (store.updatePendingItemState(_list, uniqueId, entry->updateAttempt, UpdateStateEnum::NOT_PROCESSED))
                    entry->updateState = UpdateStateEnum::NOT_PROCESSED;
            } catch (const std::exception& failure) {
                fail(errorOf(failure));
                return;
            }
        }
        if (!canSubmit(entry->updateState))
            continue;

        // A restart takes a new snapshot, which passes over an entry still being sent: the outcome of an entry of
        // the old one leads on only where the new replay is through and waits for that send.
        auto next = ownedBy(this, [this, replay = _replay] {
            --_sendsUnderWay;
            if (replay == _replay || (_sendsUnderWay == 0 && _pendingUpdates.isEmpty()))
                processRemainingPendingUpdates();
        });
        auto failed = ownedBy(this, [this, uniqueId, next](const std::variant<QString, DataManagerError>&) mutable {
            reportRefusal(uniqueId);
            next();
        });
        // A page asked for before this send does not show it: its reply, kept or still to come, is passed over and
        // the page is asked for again once the queue is through. Applied as it came, such a reply would also end
        // the job, and perhaps the run, while its sends are still under way.
        _changes.reset();
        if (std::exchange(_requestInFlight, false))
            ++_changesRequest;
        _updatesSent = true;
        ++_sendsUnderWay;
        _dataManager->forceItemUpdate(_list, uniqueId, next, failed, false, false);
        return;
    }

    // A send begun before a restart is still on its way: a page read now might not show it, and would end the job,
    // and perhaps the run, before it.
    if (_sendsUnderWay > 0)
        return;
    if (_pendingUpdatesCount > 0)
        dispatchSyncEvent(SyncManager::PENDING_UPDATES_LIST_END, PendingUpdatesEventData{_list});
    syncItemChangesSinceToken();
}

void SyncList::reportRefusal(const QString& uniqueId)
{
    // The entry that a send leaves conflicted or without its item is never sent again, so this is said once.
    KelvaneItemPtr entry;
    try {
        entry = DataAdapter::getInstance().getPendingUpdate(_list, uniqueId);
    } catch (const std::exception& failure) {
        qCWarning(lcData) << "the refused pending update could not be read:" << failure.what();
        return;
    }
    if (entry && (entry->updateState == UpdateStateEnum::CONFLICTED || entry->updateState == UpdateStateEnum::DELETED))
        dispatchSyncEvent(SyncManager::PENDING_UPDATE_REFUSED, PendingUpdateRefusedData{_list, entry});
}

void SyncList::syncItemChangesSinceToken()
{
    if (_changes) {
        getListItemChangesSinceTokenEnd();
        return;
    }
    // A reply asked for before a pause is still to come; it is applied when it arrives.
    if (_requestInFlight)
        return;

    const SyncListData& sync = *_list->syncData;
    const KelvaneViewPtr view = viewToSync();
    const quint64 request = ++_changesRequest;
    auto success = ownedBy(this, [this, request](const SyncChanges& changes) {
        if (request != _changesRequest)
            return;
        _requestInFlight = false;
        _changes = std::make_shared<SyncChanges>(changes);
        if (!stoped())
            getListItemChangesSinceTokenEnd();
    });
    auto failed = ownedBy(this, [this, request](const RemoteServiceError& error) {
        if (request != _changesRequest)
            return;
        _requestInFlight = false;
        fail(std::make_shared<RemoteServiceError>(error));
    });

    _requestInFlight = true;
    if (_prefetch) {
        // A page it holds already is applied from inside the call.
        if (!_updatesSent && _prefetch->take(_list, view, sync.currentChangeToken, sync.lastPage, success, failed))
            return;
        _prefetch->drop();
    }
    SharePointService::getInstance().getListItemChangesSinceToken(_list, view, sync.currentChangeToken, sync.lastPage,
                                                                  std::move(success), std::move(failed));
}

KelvaneViewPtr SyncList::viewToSync() const
{
    const SyncListData& sync = *_list->syncData;
    KelvaneViewPtr view = sync.syncView ? _list->getView(*sync.syncView) : nullptr;
    return view ? view : _list->defaultView();
}

bool SyncList::fetchNextPage(const SyncChanges& changes)
{
    // Only where the next job asks for the page that follows with the same token: a page that restarts the list,
    // reads the list's definition first or asks again from a new token leaves the next request to that job.
    if (!_fetchAhead || changes.mustFullSynchronization || changes.mustRefreshList || !changes.lastPage
        || changes.lastPage->isEmpty())
        return false;
    _prefetch->fetch(_list, viewToSync(), _list->syncData->currentChangeToken, *changes.lastPage, ownedBy(this, [this] {
                         if (!stoped())
                             storeChanges();
                     }));
    return true;
}

void SyncList::getListItemChangesSinceTokenEnd()
{
    // Qt's network thread takes a request's body from this thread: the store's writes wait until it has gone, so that
    // the server prepares the next page while they run.
    if (!fetchNextPage(*_changes))
        storeChanges();
}

void SyncList::storeChanges()
{
    const std::shared_ptr<SyncChanges> changes = _changes;
    try {
        // The items and the state that says how far they go are stored together: a page whose state could not be
        // stored is read again whole, and a first pass never leaves rows behind that the next one does not see.
        DataAdapter::getInstance().inTransaction([&] { applyChanges(*changes); });
    } catch (const std::exception& failure) {
        fail(errorOf(failure));
        return;
    }

    if (changes->mustRefreshList)
        refreshList();
    else
        finish();
}

void SyncList::applyChanges(const SyncChanges& changes)
{
    DataAdapter& adapter = DataAdapter::getInstance();
    SyncListData& sync = *_list->syncData;

    if (changes.mustFullSynchronization) {
        // The continuation sees no paging position and fetches the list again from its first page.
        sync.currentChangeToken.reset();
        sync.nextChangeToken.reset();
        sync.lastPage.reset();
        sync.syncState = SyncListStateEnum::NoSync;
        adapter.deleteItemsInList(*_list);
    } else {
        if (!changes.itemsToSave.isEmpty())
            adapter.saveItemCollection(changes.itemsToSave);
        if (!changes.itemsToDelete.isEmpty())
            adapter.deleteItemCollection(changes.itemsToDelete, *_list);

        const QString token = changes.lastChangeToken.value_or(QString());
        const bool tokenMoved = !token.isEmpty() && token != sync.currentChangeToken;
        if (!token.isEmpty())
            sync.nextChangeToken = token;

        const QString page = changes.lastPage.value_or(QString());
        if (page.isEmpty() && changes.moreChanges && tokenMoved) {
            // The server holds back further changes: ask again from the new token, from no paging position.
            sync.currentChangeToken = sync.nextChangeToken;
            sync.lastPage.reset();
            sync.syncState = SyncListStateEnum::PartialSync;
        } else if (page.isEmpty()) {
            sync.currentChangeToken = sync.nextChangeToken;
            sync.lastPage = QString();
            if (!adapter.hasItemsWithPendingDownload(_list, true))
                markFullySynchronized(sync);
            else
                sync.syncState = SyncListStateEnum::PartialSync;
        } else {
            sync.lastPage = page;
            sync.syncState = SyncListStateEnum::PartialSync;
        }
    }

    saveSyncState(adapter, *_list, SyncStateFields::All);
}

void SyncList::refreshList()
{
    auto context = std::make_shared<DataManagerContext>();
    SharePointService::getInstance().getList(
        _list->web(), _list->name,
        ownedBy(this,
                [this](const KelvaneListPtr& fetched) {
                    try {
                        // The new definition goes into the stored list's row; its settings stay.
                        fetched->rowId = _list->rowId;
                        fetched->order = _list->order;
                        fetched->syncData = _list->syncData;
                        if (!fetched->web())
                            fetched->parent = _list->parent;
                        DataAdapter::getInstance().saveList(*fetched);
                    } catch (const std::exception& failure) {
                        fail(errorOf(failure));
                        return;
                    }
                    finish();
                }),
        ownedBy(this, [this](const RemoteServiceError& error) { fail(std::make_shared<RemoteServiceError>(error)); }),
        context);
}

void SyncList::finish()
{
    dispatchSyncEvent(SyncManager::SYNC_LIST_END, SyncListEventData{this, _list});
}

void SyncList::fail(std::shared_ptr<const ErrorBase> error)
{
    dispatchSyncEvent(SyncManager::SYNC_LIST_ERROR, SyncErrorEventData{this, std::move(error)});
}

} // namespace kelvane
