/*
 * Carries synchronisation state between the list record a job works on and the list's stored
 * settings, and turns failures into the error a job reports. State goes from the job to the stored
 * row and is saved; the user's settings then go back from the row to the job, so neither side
 * overwrites what the other owns.
 */
#include "data/sync/SyncState.h"

#include "base/time/Clock.h"
#include "data/DataManagerError.h"
#include "domain/util/Utilities.h"
#include "store/DataAdapter.h"

namespace kelvane {

void saveSyncState(DataAdapter& adapter, KelvaneList& list, SyncStateFields fields)
{
    const KelvaneWebPtr web = list.web();
    const KelvaneListPtr stored = web && list.name ? adapter.getListSettings(web, *list.name) : nullptr;
    if (!stored)
        return;

    SyncListData& job = *list.syncData;
    SyncListData& row = *stored->syncData;
    row.syncState = job.syncState;
    row.syncDate = job.syncDate;
    row.syncKey = job.syncKey;
    // Otherwise the row keeps its tokens and page, so a document job cannot move the point its
    // list has reached.
    if (fields == SyncStateFields::All) {
        row.currentChangeToken = job.currentChangeToken;
        row.nextChangeToken = job.nextChangeToken;
        row.lastPage = job.lastPage;
    }
    adapter.saveListSettings(*stored);

    // The settings are the user's: the stored ones hold.
    job.syncMode = row.syncMode;
    job.syncView = row.syncView;
    job.rowLimit = row.rowLimit;
    job.downloadAttachments = row.downloadAttachments;
    job.maxAttachmentSize = row.maxAttachmentSize;
    job.onlyWifi = row.onlyWifi;
    job.isFavorite = row.isFavorite;
    job.lastView = row.lastView;
    job.lastCustomView = row.lastCustomView;
    list.order = stored->order;
}

void markFullySynchronized(SyncListData& sync)
{
    // Read once, so that syncDate and syncKey name the same moment.
    const QDateTime now = Clock::current().now();
    sync.syncState = SyncListStateEnum::FullSync;
    sync.syncDate = now;
    sync.syncKey = Utilities::dateToString(now);
}

std::shared_ptr<const ErrorBase> errorOf(const std::exception& failure)
{
    if (auto error = DataManagerError::Factory(failure))
        return error;
    return std::make_shared<ErrorBase>(ErrorBase::from(failure));
}

} // namespace kelvane
