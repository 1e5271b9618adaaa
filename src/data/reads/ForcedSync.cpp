#include "data/reads/ForcedSync.h"

#include "base/async/SyncManagerEvent.h"
#include "data/sync/SyncManager.h"

namespace kelvane::datamanager {

void forceSyncAndWait(const KelvaneListPtr& list, Callback<> then)
{
    auto& engine = SyncManager::getInstance();
    // Listening starts only after the request: a run in progress is cancelled inside it, with "syncError".
    engine.forceSyncList(list, true);
    if (!engine.isRunning() && engine.forcedSyncList() != list) {
        then(); // the run has already ended inside the request
        return;
    }

    // The engine owns the waiter, so that a wait that never ends goes with the engine.
    auto* waiter = new QObject(&engine);
    auto called = std::make_shared<bool>(false);
    auto done = [waiter, called, &engine, then = std::move(then)](const SyncManagerEvent&) {
        if (std::exchange(*called, true))
            return;
        for (const QString& type : {SyncManager::SYNC_END, SyncManager::SYNC_STOP, SyncManager::SYNC_ERROR})
            engine.removeEventListener(type, waiter);
        waiter->deleteLater();
        then();
    };
    for (const QString& type : {SyncManager::SYNC_END, SyncManager::SYNC_STOP, SyncManager::SYNC_ERROR})
        engine.addEventListener<SyncManagerEvent>(type, waiter, done);
}

} // namespace kelvane::datamanager
