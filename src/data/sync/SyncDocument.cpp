/*
 * Runs one download through the data manager and turns its outcome into a mark on the item, a
 * possible completion mark on the list, and an event. start() launches the download; its callbacks
 * lead to onProgress, then to onDone or onFailed. Each callback carries the number of its attempt
 * and is ignored once that number is no longer current. Attachment jobs of one item also share a
 * counter and a failure flag, which decide who may mark the item as downloaded.
 */
#include "data/sync/SyncDocument.h"

#include "data/DataManager.h"
#include "data/sync/SyncEventData.h"
#include "data/sync/SyncManager.h"
#include "data/sync/SyncState.h"
#include "store/DataAdapter.h"

namespace kelvane {

SyncDocument::SyncDocument(KelvaneItemPtr item, KelvaneAttachmentPtr attachment, int pendingIdx, int totalPending,
                           std::shared_ptr<ItemDownloads> itemDownloads, QObject* parent)
    : AsyncOperation(parent)
    , _item(std::move(item))
    , _attachment(std::move(attachment))
    , _pendingIdx(pendingIdx)
    , _totalPending(totalPending)
    , _itemDownloads(std::move(itemDownloads))
    , _dataManager(std::make_unique<DataManager>())
{}

// Defined here because the header only forward-declares DataManager, and the unique_ptr needs the
// complete type to delete it.
SyncDocument::~SyncDocument() = default;

void SyncDocument::start()
{
    AsyncOperation::start();
    // A download that was past half when the job was stopped is still coming in.
    if (_downloading)
        return;

    auto context = std::make_shared<DataManagerContext>();
    context->setSynchronizing(true);
    if (const KelvaneListPtr list = _item->list())
        context->setMaxDownloadSize(list->syncData->maxAttachmentSize);

    // Sent before the download is asked for, since a cached file reports its end inside that call
    // and the end event would otherwise come first.
    dispatchSyncEvent(SyncManager::SYNC_DOCUMENT_START, SyncDocumentEventData{this, _item, _pendingIdx, _totalPending});

    const int attempt = ++_attempt;
    // Set before the call: a callback that runs inside it clears the flag, and setting it
    // afterwards would leave the job looking busy for good.
    _downloading = true;
    AsyncOperationPtr handle = _dataManager->download(_item,
                                                      ownedBy(this,
                                                              [this, attempt](const std::optional<QString>&) {
                                                                  if (attempt != _attempt)
                                                                      return;
                                                                  // Cleared before onDone sends its event, so that a
                                                                  // listener that starts this job again is not turned
                                                                  // away as still downloading.
                                                                  _downloading = false;
                                                                  _downloadOperation.reset();
                                                                  onDone();
                                                              }),
                                                      ownedBy(this,
                                                              [this, attempt](const DataManagerError& error) {
                                                                  if (attempt != _attempt)
                                                                      return;
                                                                  _downloading = false;
                                                                  _downloadOperation.reset();
                                                                  onFailed(error);
                                                              }),
                                                      ownedBy(this,
                                                              [this, attempt](qint64 totalBytes, qint64 currentBytes) {
                                                                  if (attempt == _attempt)
                                                                      onProgress(totalBytes, currentBytes);
                                                              }),
                                                      _attachment, false, false, context);
    // A cached file has been reported inside the call.
    if (_downloading && attempt == _attempt)
        _downloadOperation = std::move(handle);
}

// A stop takes effect here, at the next progress report. With 1000 bytes in total, 499 received
// drops the download (500 > 499), while 500 lets it go on. A total of 0 never drops it.
void SyncDocument::onProgress(qint64 totalBytes, qint64 currentBytes)
{
    if (stoped() && totalBytes / 2 > currentBytes) {
        // Too little has come to be worth keeping: the next start downloads it again.
        const AsyncOperationPtr download = std::move(_downloadOperation);
        _downloadOperation.reset();
        _downloading = false;
        // Raised before the cancel, so that anything the cancelled download still reports, even
        // from inside cancel(), finds an outdated number.
        ++_attempt;
        if (download)
            download->cancel();
        return;
    }
    dispatchSyncEvent(SyncManager::SYNC_DOCUMENT_PROGRESS,
                      SyncDocumentProgressData{this, _item, totalBytes, currentBytes});
}

void SyncDocument::onDone()
{
    try {
        bool itemComplete = true;
        // With a shared counter of 3, three successes take it to 2, 1 and 0, and only the last
        // marks the item. A failed attachment does not lower the counter, and its flag also keeps
        // later successes from overwriting the -1.
        if (_itemDownloads) {
            --_itemDownloads->remaining;
            itemComplete = _itemDownloads->remaining <= 0 && !_itemDownloads->failed;
        }
        if (itemComplete) {
            DataAdapter::getInstance().updateItemPendingDownload(*_item, 0);
            _item->pendingDownloads = 0;
        }
        // Must follow the store update above: the check asks the store for pending items, and this
        // one would still be among them.
        markListIfComplete();
    } catch (const std::exception& failure) {
        fail(errorOf(failure));
        return;
    }
    // Outside the try block, so an exception from a listener is not reported as a store failure.
    // After a failed write this event is not sent.
    dispatchSyncEvent(SyncManager::SYNC_DOCUMENT_END, SyncDocumentEventData{this, _item, _pendingIdx, _totalPending});
}

void SyncDocument::markListIfComplete()
{
    const KelvaneListPtr list = _item->list();
    // Only the job numbered last, such as 5 of 5, checks the list.
    if (!list || _pendingIdx != _totalPending)
        return;
    DataAdapter& adapter = DataAdapter::getInstance();
    // A list with pages still to read is not complete, whatever its stored items say.
    const std::optional<QString>& page = list->syncData->lastPage;
    // No value means that the list has yet to be read from its first page, text is the position of
    // a page still to come, and an empty string means the last page was stored.
    if (!page || !page->isEmpty() || adapter.hasItemsWithPendingDownload(list, true))
        return;
    markFullySynchronized(*list->syncData);
    saveSyncState(adapter, *list, SyncStateFields::Completion);
}

void SyncDocument::onFailed(const DataManagerError& error)
{
    try {
        // Set before the store is touched, so that the other attachments see the failure even if
        // the write below throws.
        if (_itemDownloads)
            _itemDownloads->failed = true;
        DataAdapter::getInstance().updateItemPendingDownload(*_item, -1);
        _item->pendingDownloads = -1;
    } catch (const std::exception& failure) {
        fail(errorOf(failure));
        return;
    }
    fail(std::make_shared<DataManagerError>(error), true);
}

void SyncDocument::fail(std::shared_ptr<const ErrorBase> error, bool downloadFailed)
{
    dispatchSyncEvent(SyncManager::SYNC_DOCUMENT_ERROR, SyncErrorEventData{this, std::move(error), downloadFailed});
}

} // namespace kelvane
