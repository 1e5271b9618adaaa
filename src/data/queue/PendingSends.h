#pragma once

#include "domain/records/KelvaneList.h"

#include <QHash>
#include <QString>

#include <optional>

namespace kelvane {

class ApplicationScope;

/// The queue entries that a send of this run is working on, and those that the server took but that the store could
/// not remove. An entry left ATTEMPTED that no send works on had its outcome lost when the store could not take it:
/// if the server took it, it is only to be removed; otherwise it is sendable again.
class PendingSends
{
public:
    static PendingSends& instance();

    // Entries are those of the list's site. Unique ids compare without regard to case, as the queue compares them.

    void add(const KelvaneList& list, const QString& uniqueId);
    void remove(const KelvaneList& list, const QString& uniqueId);
    bool contains(const KelvaneList& list, const QString& uniqueId) const;

    /// The server took the entry sent with this attempt, which is still to leave the queue.
    void markTaken(const KelvaneList& list, const QString& uniqueId, int attempt);
    /// The attempt with which the server took the entry, if it did in this run.
    std::optional<int> taken(const KelvaneList& list, const QString& uniqueId) const;
    void forgetTaken(const KelvaneList& list, const QString& uniqueId);

private:
    friend class ApplicationScope;
    PendingSends() = default;

    QHash<QString, int> _sends;
    QHash<QString, int> _taken;
};

} // namespace kelvane
