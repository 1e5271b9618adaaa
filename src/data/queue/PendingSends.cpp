/*
 * Keeps two independent tables under the same keys: a count of the sends under way, and the
 * attempt that the server took. Neither is written to the store here, so both last only as long as
 * the instance.
 */
#include "data/queue/PendingSends.h"

#include "base/ApplicationScope.h"

namespace kelvane {
namespace {

// Site row 3 and id "AB-1" give "3/ab-1"; a list without a web or site uses -1.
QString keyOf(const KelvaneList& list, const QString& uniqueId)
{
    const KelvaneWebPtr web = list.web();
    const double site = web && web->site ? web->site->rowId : -1;
    return QString::number(site) + u'/' + uniqueId.toLower();
}

} // namespace

PendingSends& PendingSends::instance()
{
    return ApplicationScope::current().instance<PendingSends>();
}

void PendingSends::add(const KelvaneList& list, const QString& uniqueId)
{
    // A missing key starts at 0, so two adds need two removes before contains turns false.
    ++_sends[keyOf(list, uniqueId)];
}

void PendingSends::remove(const KelvaneList& list, const QString& uniqueId)
{
    const auto found = _sends.find(keyOf(list, uniqueId));
    if (found != _sends.end() && --found.value() <= 0)
        _sends.erase(found);
}

bool PendingSends::contains(const KelvaneList& list, const QString& uniqueId) const
{
    return _sends.contains(keyOf(list, uniqueId));
}

void PendingSends::markTaken(const KelvaneList& list, const QString& uniqueId, int attempt)
{
    // A later attempt replaces the one noted before.
    _taken.insert(keyOf(list, uniqueId), attempt);
}

std::optional<int> PendingSends::taken(const KelvaneList& list, const QString& uniqueId) const
{
    const auto found = _taken.constFind(keyOf(list, uniqueId));
    return found == _taken.cend() ? std::nullopt : std::optional(found.value());
}

void PendingSends::forgetTaken(const KelvaneList& list, const QString& uniqueId)
{
    _taken.remove(keyOf(list, uniqueId));
}

} // namespace kelvane
