#include "base/async/AsyncOperation.h"

#include "base/async/SyncManagerEvent.h"

namespace kelvane {
namespace {

void runHook(const Callback<>& hook)
{
    // A copy runs, so that a hook may replace itself or release the operation.
    if (const Callback<> copy = hook)
        copy();
}

} // namespace

void AsyncOperation::start()
{
    _stoped = false;
    runHook(overrideStart);
}

void AsyncOperation::stop()
{
    _stoped = true;
    runHook(overrideStop);
}

void AsyncOperation::cancel()
{
    _stoped = true;
    runHook(overrideCancel);
}

bool AsyncOperation::dispatchSyncEvent(const QString& type, std::any data)
{
    return dispatchEvent(SyncManagerEvent(type, std::move(data)));
}

} // namespace kelvane
