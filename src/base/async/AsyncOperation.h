#pragma once

#include "base/async/Callback.h"
#include "base/async/EventDispatcher.h"

#include <any>
#include <memory>

namespace kelvane {

/// Work that runs in the background and can be stopped or cancelled.
///
/// As the handle of a transfer it is given hooks by its maker; a cancelled transfer reports neither success nor error.
/// The synchronisation engine and its jobs derive from it instead, and report through SyncManagerEvents.
class AsyncOperation : public EventDispatcher
{
    Q_OBJECT

public:
    using EventDispatcher::EventDispatcher;

    Callback<> overrideStart;
    Callback<> overrideStop;
    Callback<> overrideCancel;

    /// True until `start`, and again after `stop` or `cancel`. A handle that its transfer returned is never started,
    /// so there the flag means nothing.
    bool stoped() const { return _stoped; }
    void setStoped(bool stoped) { _stoped = stoped; }

    /// Each sets the flag, then runs its hook, if there is one. Nothing guards against a second start.
    virtual void start();
    virtual void stop();
    virtual void cancel();

    /// Whether dispatching an event of this type reaches anybody.
    bool willTrigger(const QString& type) const { return hasEventListener(type); }

    /// Dispatches a SyncManagerEvent of this type with this payload. False, having called nobody, when nobody listens.
    bool dispatchSyncEvent(const QString& type, std::any data = {});

private:
    bool _stoped = true;
};

/// Dropping a handle leaves its transfer running.
using AsyncOperationPtr = std::shared_ptr<AsyncOperation>;

} // namespace kelvane
