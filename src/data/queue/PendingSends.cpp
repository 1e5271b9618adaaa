#include "data/queue/PendingSends.h"

#include "base/ApplicationScope.h"

namespace kelvane {

PendingSends& PendingSends::instance()
{
    return ApplicationScope::current().instance<PendingSends>();
}

void PendingSends::add(const QString& uniqueId)
{
    ++_sends[uniqueId.toLower()];
}

void PendingSends::remove(const QString& uniqueId)
{
    const auto found = _sends.find(uniqueId.toLower());
    if (found != _sends.end() && --found.value() <= 0)
        _sends.erase(found);
}

bool PendingSends::contains(const QString& uniqueId) const
{
    return _sends.contains(uniqueId.toLower());
}

void PendingSends::markTaken(const QString& uniqueId, int attempt)
{
    _taken.insert(uniqueId.toLower(), attempt);
}

std::optional<int> PendingSends::taken(const QString& uniqueId) const
{
    const auto found = _taken.constFind(uniqueId.toLower());
    return found == _taken.cend() ? std::nullopt : std::optional(found.value());
}

void PendingSends::forgetTaken(const QString& uniqueId)
{
    _taken.remove(uniqueId.toLower());
}

} // namespace kelvane
