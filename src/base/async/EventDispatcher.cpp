/*
 * Sends events of all types through one Qt signal; each listener is wrapped in a lambda that
 * ignores events of other types. A list of registrations is kept beside the connections, so that a
 * dispatch can tell beforehand whether its type has a listener.
 */
#include "base/async/EventDispatcher.h"

#include <algorithm>

namespace kelvane {

void EventDispatcher::addListener(const QString& type, const QObject* owner, std::function<void(const Event&)> listener)
{
    // A connection tests false once it is disconnected or its owner is destroyed. Such entries
    // stay in the list, ignored by hasEventListener, until the next addition.
    _registrations.removeIf([](const Registration& registration) { return !registration.connection; });

    auto listenerOfType = [type, listener = std::move(listener)](const Event& event) {
        if (event.type() == type)
            listener(event);
    };
    _registrations.append({type, owner, connect(this, &EventDispatcher::dispatched, owner, std::move(listenerOfType))});
}

void EventDispatcher::removeEventListener(const QString& type, const QObject* owner)
{
    for (const Registration& registration : std::as_const(_registrations)) {
        if (registration.type == type && registration.owner == owner)
            disconnect(registration.connection);
    }
}

bool EventDispatcher::hasEventListener(const QString& type) const
{
    return std::ranges::any_of(_registrations, [&type](const Registration& registration) {
        return registration.connection && registration.type == type;
    });
}

bool EventDispatcher::dispatchEvent(const Event& event)
{
    if (!hasEventListener(event.type()))
        return false;
    Q_EMIT dispatched(event);
    return true;
}

} // namespace kelvane
