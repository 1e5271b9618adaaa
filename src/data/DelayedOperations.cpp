#include "data/DelayedOperations.h"

#include "base/ApplicationScope.h"

namespace kelvane {

DelayedOperations& DelayedOperations::instance()
{
    return ApplicationScope::current().instance<DelayedOperations>();
}

DelayedOperations::~DelayedOperations()
{
    for (const auto& pending : std::as_const(_pending))
        QObject::disconnect(pending->destroyed);
}

void DelayedOperations::setTimer(QObject* target, const QString& operation, int delayMs, Callback<> call)
{
    const Key key{target, operation};
    if (const auto earlier = _pending.take(key))
        QObject::disconnect(earlier->destroyed);

    auto pending = std::make_shared<Pending>();
    pending->destroyed =
        QObject::connect(target, &QObject::destroyed, target, [this, target] { clearTimersForTarget(target); });
    pending->timer.start(std::chrono::milliseconds(delayMs), [this, key, call = std::move(call)] { fire(key, call); });
    _pending.insert(key, pending);
}

void DelayedOperations::fire(Key key, Callback<> call)
{
    // Both arrive as copies: dropping the entry destroys the timer that holds the originals. The entry goes first,
    // since the call may set the same timer again.
    if (const auto done = _pending.take(key))
        QObject::disconnect(done->destroyed);
    call();
}

void DelayedOperations::clearTimersForTarget(const QObject* target)
{
    for (auto entry = _pending.begin(); entry != _pending.end();) {
        if (entry.key().target == target) {
            QObject::disconnect(entry.value()->destroyed);
            entry = _pending.erase(entry);
        } else {
            ++entry;
        }
    }
}

bool DelayedOperations::isPending(const QObject* target, const QString& operation) const
{
    return _pending.contains(Key{target, operation});
}

} // namespace kelvane
