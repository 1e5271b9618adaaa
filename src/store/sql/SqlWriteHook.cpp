/*
 * Holds one hook for the whole process, guarded by a mutex.
 */
#include "store/sql/SqlWriteHook.h"

#include <mutex>

namespace kelvane {
namespace {

std::mutex hookMutex;

std::function<void(const char* sql)>& installedHook()
{
    static std::function<void(const char* sql)> hook;
    return hook;
}

} // namespace

void setSqlWriteHook(std::function<void(const char* sql)> hook)
{
    const std::lock_guard lock(hookMutex);
    installedHook() = std::move(hook);
}

void beforeSqlWrite(const char* sql)
{
    std::function<void(const char* sql)> hook;
    {
        // Only the copying is locked; the hook runs after the lock is released, so it can call
        // setSqlWriteHook itself without deadlock.
        const std::lock_guard lock(hookMutex);
        hook = installedHook();
    }
    if (hook)
        hook(sql);
}

} // namespace kelvane
