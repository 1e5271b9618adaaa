#pragma once

#include "base/async/AsyncOperation.h"
#include "domain/records/KelvaneItem.h"

#include <memory>

namespace kelvane {

class DataManager;
class DataManagerError;
class ErrorBase;

/// Downloads one document of a library, or one attachment of an item, into the download cache, and keeps the item's
/// download mark in the store: 0 once its document or all its attachments are stored, -1 after a failure.
///
/// Reports through "syncDocStart", "syncDocProgress", "syncDocEnd" and "syncDocError". Stopped before half of the
/// file has arrived, it drops the download and starts it again on its next start; past half, it lets it finish.
class SyncDocument final : public AsyncOperation
{
    Q_OBJECT

public:
    /// What the attachment jobs of one item share, so that the item is marked downloaded only after its last
    /// attachment and stays marked failed when any of them failed.
    struct ItemDownloads
    {
        int remaining = 0;
        bool failed = false;
    };

    /// For a library document, no attachment and no shared record.
    SyncDocument(KelvaneItemPtr item, KelvaneAttachmentPtr attachment, int pendingIdx, int totalPending,
                 std::shared_ptr<ItemDownloads> itemDownloads = {}, QObject* parent = nullptr);
    ~SyncDocument() override;

    void start() override;

    const KelvaneItemPtr& item() const { return _item; }
    const KelvaneAttachmentPtr& attachment() const { return _attachment; }
    int pendingIdx() const { return _pendingIdx; }
    int totalPending() const { return _totalPending; }

private:
    void onProgress(qint64 totalBytes, qint64 currentBytes);
    void onDone();
    void onFailed(const DataManagerError& error);
    void markListIfComplete();
    /// `downloadFailed` when the download itself failed and the item is marked; a store failure ends the run.
    void fail(std::shared_ptr<const ErrorBase> error, bool downloadFailed = false);

    KelvaneItemPtr _item;
    KelvaneAttachmentPtr _attachment;
    AsyncOperationPtr _downloadOperation;
    int _pendingIdx;
    int _totalPending;
    std::shared_ptr<ItemDownloads> _itemDownloads;
    /// A download under way; a restart lets it go on instead of starting another.
    bool _downloading = false;
    /// Bumped for every download started, so that a dropped download's late calls are ignored.
    int _attempt = 0;
    std::unique_ptr<DataManager> _dataManager;
};

} // namespace kelvane
