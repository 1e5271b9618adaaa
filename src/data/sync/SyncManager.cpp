/*
 * Drives synchronisation as a queue of jobs that refills itself. A run fills _syncOperations from
 * the stored sites, webs and lists, and start() moves jobs from there into _runningOperations. The
 * end event of a job leads to operationEnd, which refills an empty queue and arms a short timer
 * for the next start(). The run is over when a refill yields nothing and no job is left running;
 * endSync then arms the next run. stop() keeps the running jobs so that start() can resume them,
 * while cancel() lets go of them.
 */
#include "data/sync/SyncManager.h"

#include "base/ApplicationScope.h"
#include "base/async/SyncManagerEvent.h"
#include "data/DataManagerError.h"
#include "data/DelayedOperations.h"
#include "data/sync/NextPagePrefetch.h"
#include "data/sync/SyncDocument.h"
#include "data/sync/SyncEventData.h"
#include "data/sync/SyncList.h"
#include "domain/settings/GlobalSettingsManager.h"
#include "store/DataAdapter.h"

#include <algorithm>
#include <limits>

namespace kelvane {
namespace {

using namespace std::chrono_literals;

/// The keys of the engine's two delayed calls.
const QString SCHEDULED_RUN = QStringLiteral("startSync");
const QString CONTINUATION = QStringLiteral("start");

// Only a page that is present and empty counts as the last; an unset one does not, so a list with
// no page recorded still gets its job.
bool isLastPage(const std::optional<QString>& page)
{
    return page && page->isEmpty();
}

// Tries the three kinds of job data in turn. An event with none of them gives null, which
// cleanUpListeners accepts and removeRunning matches to no job.
AsyncOperation* operationOf(const SyncManagerEvent& event)
{
    if (const auto* data = event.data<SyncListEventData>())
        return data->operation;
    if (const auto* data = event.data<SyncDocumentEventData>())
        return data->operation;
    if (const auto* data = event.data<SyncErrorEventData>())
        return data->operation;
    return nullptr;
}

} // namespace

SyncManager::SyncManager()
    : _context(std::make_shared<DataManagerContext>())
    , _nextPage(std::make_shared<NextPagePrefetch>())
{
    _context->setSynchronizing(true);
}

SyncManager::~SyncManager()
{
    // The handlers capture this engine, and a job is shared and may outlive it, so they are taken
    // off here.
    for (const AsyncOperationPtr& job : _runningOperations)
        cleanUpListeners(job.get());
}

SyncManager& SyncManager::getInstance()
{
    return ApplicationScope::current().instance<SyncManager>();
}

bool SyncManager::isScheduled() const
{
    return DelayedOperations::instance().isPending(this, SCHEDULED_RUN);
}

void SyncManager::scheduleSync()
{
    // The settings hold at least a second; more seconds than the timer can count wait as long as it can.
    const qint64 seconds = GlobalSettingsManager::getInstance().getGlobalSettings().syncIdleTime;
    // The product is formed in 64 bits before it is capped: 3,000,000 seconds give 3,000,000,000
    // ms, above the int maximum of 2,147,483,647, so the delay becomes that maximum, a little
    // under 25 days.
    const int delay = int(std::min<qint64>(seconds * 1000, std::numeric_limits<int>::max()));
    DelayedOperations::instance().setTimer(this, SCHEDULED_RUN, delay, [this] { startSync(); });
}

void SyncManager::startSync()
{
    // Goes out before the store is read, so that a read that fails or finds nothing still ends a
    // run that listeners saw begin.
    dispatchSyncEvent(SYNC_START);
    try {
        if (_syncOperations.empty())
            fillSyncOperations();
    } catch (const std::exception&) {
        failRun();
        return;
    }
    if (_syncOperations.empty()) {
        dispatchSyncEvent(SYNC_END);
        scheduleSync();
        return;
    }
    start();
}

void SyncManager::forceSyncList(const KelvaneListPtr& list, bool firstItemsOnly)
{
    // On a running engine cancel() empties the queue and resets the forced list, so the new list
    // and its job must be set after it. It leaves the timers alone; a continuation or a background
    // run still armed would otherwise fire into the forced run.
    cancel();
    clearTimers();
    _nextPage->drop();
    _firstItemsOnly = firstItemsOnly;
    _nextPageRequested = true;
    _forcedSyncList = list;
    // Its next page always follows: the continuation queues a second page even for the first items only.
    _syncOperations.push_back(std::make_shared<SyncList>(list, _nextPage, true));
    dispatchSyncEvent(SYNC_START);
    start();
}

void SyncManager::start()
{
    AsyncOperation::start();

    // A paused job resumes before anything new begins.
    const QList<AsyncOperationPtr> running = _runningOperations;
    // The loop walks a copy, since a resumed job may end inside its start and change
    // _runningOperations; the second test skips a job that was removed meanwhile.
    for (const AsyncOperationPtr& job : running)
        if (job->stoped() && _runningOperations.contains(job))
            job->start();

    while (!_syncOperations.empty() && _runningOperations.size() < MAX_CONCURRENT_OPERATIONS) {
        AsyncOperationPtr job = _syncOperations.front();
        _syncOperations.pop_front();
        // Listed and listened to before it starts: a job that ends inside its start dispatches its
        // events at once, and removeRunning must then find it here to free the place for the next.
        _runningOperations.append(job);
        registerListeners(job.get());
        // It may end inside its start; the loop then goes on with the next.
        job->start();
    }
}

void SyncManager::stop()
{
    if (stoped())
        return;
    // The state changes first, so that an error reported by a job while it is being stopped finds
    // the engine stopped and operationError does not go on to cancel().
    AsyncOperation::stop();
    clearTimers();
    _nextPage->drop();
    const QList<AsyncOperationPtr> running = _runningOperations;
    for (const AsyncOperationPtr& job : running)
        job->stop();
    // The queue can go because it is rebuilt from the store, at the latest when the held job has
    // resumed and ended. With the forced list reset, that refill covers the background lists.
    _syncOperations.clear();
    _forcedSyncList.reset();
    dispatchSyncEvent(SYNC_STOP);
    rearm();
}

// Leaves the timers as they are: forceSyncList clears them itself, while operationError and
// failRun see to the next run after this call.
void SyncManager::cancel()
{
    if (stoped())
        return;
    AsyncOperation::cancel();
    _nextPage->drop();
    // removeRunning takes entries out of the member list inside the loop, so a copy is walked.
    const QList<AsyncOperationPtr> running = _runningOperations;
    for (const AsyncOperationPtr& job : running) {
        job->cancel();
        cleanUpListeners(job.get());
        removeRunning(job.get());
    }
    _syncOperations.clear();
    _forcedSyncList.reset();
    dispatchSyncEvent(SYNC_ERROR);
}

void SyncManager::operationEnd(const SyncManagerEvent& event)
{
    dispatchEvent(event.clone());

    AsyncOperation* job = operationOf(event);
    cleanUpListeners(job);
    removeRunning(job);

    try {
        // Only an empty queue is refilled, and by the continuation rules, which give no further
        // job to a list that has reached FullSync.
        if (_syncOperations.empty())
            fillSyncOperations(true);
    } catch (const std::exception&) {
        failRun();
        return;
    }

    // start() is called from a timer because this code may still be inside the event of the job
    // that just ended. With nothing queued but a job still running, neither branch applies, and
    // that job's own end comes through here again.
    if (!_syncOperations.empty())
        DelayedOperations::instance().setTimer(this, CONTINUATION, 1, [this] { start(); });
    else if (_runningOperations.isEmpty())
        endSync();
}

void SyncManager::operationError(const SyncManagerEvent& event)
{
    const auto* data = event.data<SyncErrorEventData>();
    if (data && data->downloadFailed) {
        // Too large to keep offline, or not to be had this time: the run goes on with the other documents, and the
        // next run tries this one again.
        operationEnd(event);
        return;
    }

    dispatchEvent(event.clone());
    // The failed job leaves the running set before cancel() walks it, so it is not cancelled after
    // it has already ended.
    AsyncOperation* job = operationOf(event);
    cleanUpListeners(job);
    removeRunning(job);
    if (!stoped()) {
        cancel();
        rearm();
    }
}

void SyncManager::fillSyncOperations(bool continuation)
{
    if (continuation && _forcedSyncList) {
        // With _firstItemsOnly the first continuation finds _nextPageRequested true, clears it and
        // queues the second page with no fetching ahead; the second continuation finds it false
        // and queues nothing, so the run reads two pages at most. Otherwise the flag stays true
        // and pages follow until the last.
        if (!isLastPage(_forcedSyncList->syncData->lastPage) && _nextPageRequested) {
            if (_firstItemsOnly)
                _nextPageRequested = false;
            _syncOperations.push_back(std::make_shared<SyncList>(_forcedSyncList, _nextPage, _nextPageRequested));
        }
        return;
    }

    _syncOperations.clear();
    DataAdapter& adapter = DataAdapter::getInstance();
    const std::optional<KelvaneSites> sites = adapter.getSiteCollection(_context.get());
    // The queue stays empty, which the callers take as nothing to do rather than as a failure.
    if (!sites)
        return;
    for (const KelvaneSitePtr& site : *sites) {
        const KelvaneWebPtr root = adapter.getRootWeb(site, _context.get());
        if (!root)
            continue;
        for (const KelvaneListPtr& list : getListToSync(root))
            addListJobs(list, continuation);
    }
}

// Recurses through the child webs: a root with a child A that has a child B yields the lists of B,
// then those of A, then the root's own.
QList<KelvaneListPtr> SyncManager::getListToSync(const std::shared_ptr<KelvaneWeb>& web)
{
    DataAdapter& adapter = DataAdapter::getInstance();
    QList<KelvaneListPtr> lists;
    // The deepest webs first, the web's own lists last.
    if (const std::optional<KelvaneWebs> children = adapter.getWebCollection(web, _context.get()))
        for (const KelvaneWebPtr& child : *children)
            lists += getListToSync(child);
    if (const std::optional<KelvaneLists> own = adapter.getListCollection(web, _context.get()))
        lists += *own;
    return lists;
}

void SyncManager::addListJobs(const KelvaneListPtr& list, bool continuation)
{
    const SyncListData& sync = *list->syncData;
    // A new run takes up a list in FullSync again to fetch later changes; within a run this test
    // keeps a finished list from being queued anew.
    if (continuation && sync.syncState == SyncListStateEnum::FullSync)
        return;

    if (sync.downloadAttachments) {
        const KelvaneItems items = DataAdapter::getInstance().getItemsWithPendingDownload(list);
        const int total = static_cast<int>(items.size());
        // Counts items, not files: of three items outside a library, the second without
        // attachments, the jobs carry position 1 or 3 of 3, and the attachments of one item share
        // its position.
        int position = 0;
        for (const KelvaneItemPtr& item : items) {
            ++position;
            // The document jobs go on with the list record that its list job uses.
            item->setList(list);
            if (list->isLibrary()) {
                _syncOperations.push_back(std::make_shared<SyncDocument>(item, nullptr, position, total));
                continue;
            }
            if (item->attachments.isEmpty())
                continue;
            // One record for all jobs of the item, set to the full number of attachments before
            // the first of them is queued.
            auto shared = std::make_shared<SyncDocument::ItemDownloads>();
            shared->remaining = static_cast<int>(item->attachments.size());
            for (const KelvaneAttachmentPtr& attachment : item->attachments)
                _syncOperations.push_back(std::make_shared<SyncDocument>(item, attachment, position, total, shared));
        }
    }

    // A new run queues the list job even when the last page was reached before; a continuation
    // does so only while pages are left. It comes after the list's downloads in the queue.
    if (!continuation || !isLastPage(sync.lastPage))
        _syncOperations.push_back(std::make_shared<SyncList>(list));
}

void SyncManager::endSync()
{
    // Set before the store is touched: if the reset throws, failRun finds the engine stopped and
    // dispatches the error itself.
    setStoped(true);
    try {
        DataAdapter::getInstance().resetAllItemPendingDownload(-1, 1);
    } catch (const std::exception&) {
        failRun();
        return;
    }
    dispatchSyncEvent(SYNC_END);
    // Reset after the event, so that a listener to SYNC_END can still read which list was forced.
    _forcedSyncList.reset();
    _nextPage->drop();
    scheduleSync();
}

void SyncManager::failRun()
{
    _syncOperations.clear();
    // cancel() dispatches SYNC_ERROR but does nothing on a stopped engine. The other branch stands
    // in for it when startSync fails before start() or endSync has already stopped the engine.
    if (!stoped()) {
        cancel();
    } else {
        _forcedSyncList.reset();
        dispatchSyncEvent(SYNC_ERROR);
    }
    // The store may well answer next time; with no list to synchronise, the run after is idle.
    scheduleSync();
}

void SyncManager::rearm()
{
    if (hasBackgroundList())
        scheduleSync();
}

// Walks the same tree as fillSyncOperations but stops at the first list found. A store failure
// counts as no list, so rearm() then arms nothing and the exception does not reach stop() or
// operationError().
bool SyncManager::hasBackgroundList()
{
    try {
        DataAdapter& adapter = DataAdapter::getInstance();
        const std::optional<KelvaneSites> sites = adapter.getSiteCollection(_context.get());
        if (!sites)
            return false;
        for (const KelvaneSitePtr& site : *sites)
            if (const KelvaneWebPtr root = adapter.getRootWeb(site, _context.get()))
                if (!getListToSync(root).isEmpty())
                    return true;
    } catch (const std::exception&) {
        return false;
    }
    return false;
}

void SyncManager::registerListeners(AsyncOperation* job)
{
    // Used for the events in between only: operationEnd and operationError dispatch their event
    // again themselves, and listeners would otherwise get it twice.
    const auto redispatch = [this](const SyncManagerEvent& event) { dispatchEvent(event.clone()); };
    const auto end = [this](const SyncManagerEvent& event) { operationEnd(event); };
    const auto error = [this](const SyncManagerEvent& event) { operationError(event); };
    if (qobject_cast<SyncDocument*>(job)) {
        job->addEventListener<SyncManagerEvent>(SYNC_DOCUMENT_START, this, redispatch);
        job->addEventListener<SyncManagerEvent>(SYNC_DOCUMENT_PROGRESS, this, redispatch);
        job->addEventListener<SyncManagerEvent>(SYNC_DOCUMENT_END, this, end);
        job->addEventListener<SyncManagerEvent>(SYNC_DOCUMENT_ERROR, this, error);
    } else {
        job->addEventListener<SyncManagerEvent>(SYNC_LIST_START, this, redispatch);
        job->addEventListener<SyncManagerEvent>(PENDING_UPDATES_LIST_END, this, redispatch);
        job->addEventListener<SyncManagerEvent>(PENDING_UPDATE_REFUSED, this, redispatch);
        job->addEventListener<SyncManagerEvent>(SYNC_LIST_END, this, end);
        job->addEventListener<SyncManagerEvent>(SYNC_LIST_ERROR, this, error);
    }
}

void SyncManager::cleanUpListeners(AsyncOperation* job)
{
    if (!job)
        return;
    // Covers both kinds of job without asking which one this is. A type added in registerListeners
    // belongs here too, or a job let go could still call the engine.
    for (const QString& type :
         {SYNC_DOCUMENT_START, SYNC_DOCUMENT_PROGRESS, SYNC_DOCUMENT_END, SYNC_DOCUMENT_ERROR, SYNC_LIST_START,
          PENDING_UPDATES_LIST_END, PENDING_UPDATE_REFUSED, SYNC_LIST_END, SYNC_LIST_ERROR})
        job->removeEventListener(type, this);
}

void SyncManager::removeRunning(AsyncOperation* job)
{
    for (qsizetype i = 0; i < _runningOperations.size(); ++i) {
        if (_runningOperations[i].get() != job)
            continue;
        _retired.push_back(_runningOperations.takeAt(i));
        // A timer already active is left to run: when it fires, it releases the jobs retired since
        // as well.
        if (!_release.isActive())
            _release.start(0ms, [this] { _retired.clear(); });
        return;
    }
}

void SyncManager::clearTimers()
{
    DelayedOperations::instance().clearTimersForTarget(this);
}

} // namespace kelvane
