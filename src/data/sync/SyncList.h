#pragma once

#include "base/async/AsyncOperation.h"
#include "domain/records/KelvaneItem.h"
#include "domain/records/KelvaneList.h"

#include <memory>
#include <optional>

namespace kelvane {

class DataManager;
class ErrorBase;
class NextPagePrefetch;
struct SyncChanges;

/// Brings one list of the store up to date by one page: sends the list's queued offline changes, newest first, then
/// applies one page of the server's changes since the list's change token.
///
/// Reports through "syncListStart", "pendingUpdatesChanged" (after a queue that held entries), "syncListEnd" and
/// "syncListError". A pause holds a reply that arrives meanwhile; started again, the job replays the queue once more
/// and then applies the reply it holds, unless the replay sent a change: a page asked for before that is asked for
/// again after the replay, and the first reply, kept or late, is passed over; a send that the job began before the
/// restart is waited for in the same way. A store failure ends the job with "syncListError".
///
/// Given a prefetch, the job takes its page from it when it holds that page and the job sent no queued change
/// first; with `fetchAhead` it also asks for the next page there before it stores its own, for the job that follows,
/// unless it was paused.
class SyncList final : public AsyncOperation
{
    Q_OBJECT

public:
    explicit SyncList(KelvaneListPtr list, std::shared_ptr<NextPagePrefetch> prefetch = {}, bool fetchAhead = false,
                      QObject* parent = nullptr);
    ~SyncList() override;

    void start() override;
    /// Paused, the job asks for no page ahead any more.
    void stop() override;

    const KelvaneListPtr& list() const { return _list; }

private:
    void syncItemsWithPendingUpdates();
    void processRemainingPendingUpdates();
    void reportRefusal(const QString& uniqueId);
    void syncItemChangesSinceToken();
    void getListItemChangesSinceTokenEnd();
    /// Whether it asked for the next page.
    bool fetchNextPage(const SyncChanges& changes);
    void storeChanges();
    KelvaneViewPtr viewToSync() const;
    void applyChanges(const SyncChanges& changes);
    void refreshList();
    void finish();
    void fail(std::shared_ptr<const ErrorBase> error);

    KelvaneListPtr _list;
    std::shared_ptr<SyncChanges> _changes;
    KelvaneItems _pendingUpdates;
    int _pendingUpdatesCount = 0;
    /// Counts the snapshots taken, so that an outcome of an older replay does not lead the new one on.
    int _replay = 0;
    /// The queued changes that this job sent and whose outcome has not come yet, from this replay or an older one.
    int _sendsUnderWay = 0;
    /// A changes request whose reply has not come yet; a restart waits for it instead of asking again.
    bool _requestInFlight = false;
    /// Counts the changes requests made; the reply of any but the last is passed over.
    quint64 _changesRequest = 0;
    std::shared_ptr<NextPagePrefetch> _prefetch;
    bool _fetchAhead = false;
    /// A queued change went to the server in this job: a page asked for before it may not show it.
    bool _updatesSent = false;
    std::unique_ptr<DataManager> _dataManager;
};

} // namespace kelvane
