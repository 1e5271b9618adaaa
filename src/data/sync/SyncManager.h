#pragma once

#include "base/async/AsyncOperation.h"
#include "base/time/Timer.h"
#include "domain/context/DataManagerContext.h"
#include "domain/records/KelvaneList.h"

#include <QList>
#include <QString>

#include <deque>
#include <memory>
#include <vector>

namespace kelvane {

class ApplicationScope;
class KelvaneWeb;
class NextPagePrefetch;
class SyncManagerEvent;

/// Keeps the lists set to background synchronisation up to date in the store.
///
/// One job runs at a time: for each such list the documents or attachments still to download, then one page of the
/// list's changes, after its queued offline edits have been sent. The engine pauses (`stop`) whenever the data
/// manager talks to the server for the user, and runs again `syncIdleTime` seconds after its last run. Every job
/// event is dispatched again on the engine, so that listeners need only listen here.
///
/// Nothing starts a run when the program starts: the first follows the first `scheduleSync` or `forceSyncList`.
class SyncManager final : public AsyncOperation
{
    Q_OBJECT

public:
    static constexpr int MAX_CONCURRENT_OPERATIONS = 1;

    // The engine's own events; they carry no data.
    static inline const QString SYNC_START = QStringLiteral("syncStart");
    static inline const QString SYNC_STOP = QStringLiteral("syncStop");
    static inline const QString SYNC_END = QStringLiteral("syncEnd");
    static inline const QString SYNC_ERROR = QStringLiteral("syncError");

    // The jobs' events, dispatched again by the engine with the job's data (see SyncEventData).
    static inline const QString SYNC_LIST_START = QStringLiteral("syncListStart");
    static inline const QString SYNC_LIST_END = QStringLiteral("syncListEnd");
    static inline const QString SYNC_LIST_ERROR = QStringLiteral("syncListError");
    static inline const QString PENDING_UPDATES_LIST_END = QStringLiteral("pendingUpdatesChanged");
    static inline const QString PENDING_UPDATE_REFUSED = QStringLiteral("pendingUpdateRefused");
    static inline const QString SYNC_DOCUMENT_START = QStringLiteral("syncDocStart");
    static inline const QString SYNC_DOCUMENT_PROGRESS = QStringLiteral("syncDocProgress");
    static inline const QString SYNC_DOCUMENT_END = QStringLiteral("syncDocEnd");
    static inline const QString SYNC_DOCUMENT_ERROR = QStringLiteral("syncDocError");

    ~SyncManager() override;

    /// The one engine of the current scope.
    static SyncManager& getInstance();

    /// Arms the next run `syncIdleTime` seconds from now, replacing a run already armed.
    void scheduleSync();
    /// Arms the next run as `scheduleSync` does, but only while a stored list is kept in the background: for events
    /// that would otherwise leave such a list waiting, such as a pause, a failed run or a change queued offline.
    void rearm();
    /// Begins a run now; what the armed timer calls.
    void startSync();
    /// Replaces whatever runs by a run of this list alone: its next page, then one more page when `firstItemsOnly`
    /// is set, otherwise every page left. A run in progress ends with "syncError" first.
    void forceSyncList(const KelvaneListPtr& list, bool firstItemsOnly = false);

    /// Runs the queued jobs; a paused job resumes first.
    void start() override;
    /// Pauses: the running job is held, the queue and both timers dropped, "syncStop" dispatched. Nothing when
    /// already stopped.
    void stop() override;
    /// Ends the run: the jobs are dropped, "syncError" dispatched. Nothing when already stopped.
    void cancel() override;

    /// Running, as opposed to idle or paused.
    bool isRunning() const { return !stoped(); }
    /// Stopped with a job held, which resumes on the next start.
    bool isPaused() const { return stoped() && !_runningOperations.isEmpty(); }
    /// The list of a forced run in progress, or null.
    const KelvaneListPtr& forcedSyncList() const { return _forcedSyncList; }
    /// Whether a next run is armed.
    bool isScheduled() const;

    /// The handler of a job's end; the engine connects it itself.
    void operationEnd(const SyncManagerEvent& event);

private:
    friend class ApplicationScope;
    SyncManager();

    void fillSyncOperations(bool continuation = false);
    void addListJobs(const KelvaneListPtr& list, bool continuation);
    QList<KelvaneListPtr> getListToSync(const std::shared_ptr<KelvaneWeb>& web);
    void endSync();
    void operationError(const SyncManagerEvent& event);
    void registerListeners(AsyncOperation* job);
    void cleanUpListeners(AsyncOperation* job);
    void removeRunning(AsyncOperation* job);
    void clearTimers();
    /// A run that the store made fail: it ends with "syncError" and the next one is armed.
    void failRun();
    bool hasBackgroundList();

    QList<AsyncOperationPtr> _runningOperations;
    std::deque<AsyncOperationPtr> _syncOperations;
    DataManagerContextPtr _context;
    KelvaneListPtr _forcedSyncList;
    bool _firstItemsOnly = false;
    bool _nextPageRequested = true;
    /// The forced list's next page, asked for while its jobs store the page before.
    std::shared_ptr<NextPagePrefetch> _nextPage;

    /// Jobs taken out of the running set, kept until control is back in the event loop: a job may end inside its
    /// own event.
    std::vector<AsyncOperationPtr> _retired;
    Timer _release;
};

} // namespace kelvane
