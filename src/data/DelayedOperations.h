#pragma once

#include "base/async/Callback.h"
#include "base/time/Timer.h"

#include <QHash>
#include <QObject>
#include <QString>

#include <memory>

namespace kelvane {

class ApplicationScope;

/// One-shot delayed calls, at most one pending for each target and operation: the data manager's refreshes after a
/// store answer, and the synchronisation engine's next run.
///
/// The key is the target's identity and the operation's name, never the arguments: a later `setTimer` for the same
/// key replaces the pending call together with what it was to be called with. A target's calls are dropped when the
/// target is destroyed.
class DelayedOperations
{
public:
    /// The one table of the current scope.
    static DelayedOperations& instance();
    ~DelayedOperations();
    Q_DISABLE_COPY_MOVE(DelayedOperations)

    /// Replaces the call pending under (target, operation), if any, by `call` after `delayMs` milliseconds.
    void setTimer(QObject* target, const QString& operation, int delayMs, Callback<> call);
    /// Drops every pending call of the target.
    void clearTimersForTarget(const QObject* target);

    bool isPending(const QObject* target, const QString& operation) const;

private:
    friend class ApplicationScope;
    DelayedOperations() = default;

    struct Key
    {
        const QObject* target;
        QString operation;
        bool operator==(const Key&) const = default;
    };
    friend size_t qHash(const Key& key, size_t seed) { return qHashMulti(seed, key.target, key.operation); }

    struct Pending
    {
        Timer timer;
        QMetaObject::Connection destroyed;
    };

    void fire(Key key, Callback<> call);

    QHash<Key, std::shared_ptr<Pending>> _pending;
};

} // namespace kelvane
