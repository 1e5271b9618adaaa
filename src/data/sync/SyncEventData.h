#pragma once

#include "base/errors/ErrorBase.h"
#include "domain/records/KelvaneItem.h"
#include "domain/records/KelvaneList.h"

#include <memory>

namespace kelvane {

class AsyncOperation;

// What the synchronisation events carry. `operation` is the job that dispatched the event; it is valid only while
// the event is being dispatched.

/// "syncListStart", "syncListEnd".
struct SyncListEventData
{
    AsyncOperation* operation = nullptr;
    KelvaneListPtr list;
};

/// "pendingUpdatesChanged".
struct PendingUpdatesEventData
{
    KelvaneListPtr list;
};

/// "pendingUpdateRefused": a queued change that the server's item no longer allows (changed since, or gone). The
/// entry stays in the queue, in the state that says which, and is not sent again.
struct PendingUpdateRefusedData
{
    KelvaneListPtr list;
    KelvaneItemPtr entry;
};

/// "syncDocStart", "syncDocEnd".
struct SyncDocumentEventData
{
    AsyncOperation* operation = nullptr;
    KelvaneItemPtr item;
    int pendingIdx = 0;
    int totalPending = 0;
};

/// "syncDocProgress".
struct SyncDocumentProgressData
{
    AsyncOperation* operation = nullptr;
    KelvaneItemPtr item;
    qint64 totalBytes = 0;
    qint64 currentBytes = 0;
};

/// "syncListError", "syncDocError". A list job hands on the server's error as it came; a document job the data
/// manager's.
struct SyncErrorEventData
{
    AsyncOperation* operation = nullptr;
    std::shared_ptr<const ErrorBase> error;
    /// A document or attachment that could not be downloaded, its item marked for the next run: the others are
    /// fetched all the same.
    bool downloadFailed = false;
};

} // namespace kelvane
