/*
 * Hands out fault rules in the order they were added and holds hanging requests at a gate, with
 * one mutex guarding both.
 */
#include "server/faults/FaultInjector.h"

namespace kelvane::standin {

void FaultInjector::add(FaultRule rule)
{
    const std::lock_guard lock(_mutex);
    _rules.push_back(std::move(rule));
}

std::optional<FaultRule> FaultInjector::take(const QString& method, const QString& path, const QString& operation)
{
    const std::lock_guard lock(_mutex);
    for (auto rule = _rules.begin(); rule != _rules.end(); ++rule) {
        if ((!rule->operation.isEmpty() && rule->operation != operation)
            || (!rule->method.isEmpty() && rule->method.compare(method, Qt::CaseInsensitive) != 0)
            || (!rule->pathContains.isEmpty() && !path.contains(rule->pathContains, Qt::CaseInsensitive)))
            continue;
        // A skipped request uses up one count here, but the search goes on, so a later rule can
        // still hit it.
        if (rule->skip > 0) {
            --rule->skip;
            continue;
        }
        // Copied first, because the erase below destroys the rule. With times 1 it is erased on
        // its first hit; zero or a negative count is never lowered, so the rule stays.
        FaultRule hit = *rule;
        if (rule->times > 0 && --rule->times == 0)
            _rules.erase(rule);
        return hit;
    }
    return std::nullopt;
}

void FaultInjector::clear()
{
    const std::lock_guard lock(_mutex);
    _rules.clear();
}

void FaultInjector::hang(std::chrono::milliseconds deadline)
{
    std::unique_lock lock(_mutex);
    ++_hanging;
    // Comparing with the count at entry lets one release free those already waiting, while a later
    // hang waits for the next; a spurious wake-up changes nothing.
    const quint64 generation = _releases;
    _released.wait_for(lock, deadline, [&] { return _closed || _releases != generation; });
    --_hanging;
}

void FaultInjector::releaseHangs()
{
    {
        const std::lock_guard lock(_mutex);
        ++_releases;
    }
    _released.notify_all();
}

void FaultInjector::close()
{
    {
        const std::lock_guard lock(_mutex);
        _closed = true;
    }
    _released.notify_all();
}

void FaultInjector::reopen()
{
    const std::lock_guard lock(_mutex);
    _closed = false;
}

int FaultInjector::hanging() const
{
    const std::lock_guard lock(_mutex);
    return _hanging;
}

} // namespace kelvane::standin
