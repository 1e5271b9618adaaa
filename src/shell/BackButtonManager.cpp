/*
 * Holds at most one registration per owner and gives each a number from a growing counter; a key
 * press runs the handler with the highest number.
 */
#include "shell/BackButtonManager.h"

#include <algorithm>

namespace kelvane {

void BackButtonManager::addEventListener(const QObject* owner, Handler handler)
{
    // Registering again moves the owner to the front: with A at 0 and B at 1, a second call for A
    // gives it 2, and A now runs before B.
    removeEventListener(owner);
    QMetaObject::Connection gone =
        QObject::connect(owner, &QObject::destroyed, owner, [this, owner] { removeEventListener(owner); });
    _registrations.push_back({owner, std::move(handler), gone, _counter++});
}

void BackButtonManager::removeEventListener(const QObject* owner)
{
    const auto found = std::find_if(_registrations.begin(), _registrations.end(),
                                    [owner](const Registration& r) { return r.owner == owner; });
    if (found == _registrations.end())
        return;
    // Otherwise each new registration would leave one more destroyed connection on the owner.
    QObject::disconnect(found->gone);
    _registrations.erase(found);
}

void BackButtonManager::backKeyPressed()
{
    if (_registrations.empty())
        return;
    const auto newest = std::max_element(_registrations.begin(), _registrations.end(),
                                         [](const auto& a, const auto& b) { return a.priority < b.priority; });
    // A copy: the handler may remove its own registration.
    const Handler handler = newest->handler;
    // An empty handler still uses up the press; older registrations are not tried.
    if (handler)
        handler();
}

bool BackButtonManager::hasHandler(const QObject* owner) const
{
    return std::any_of(_registrations.begin(), _registrations.end(),
                       [owner](const Registration& r) { return r.owner == owner; });
}

} // namespace kelvane
