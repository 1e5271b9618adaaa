/*
 * Wraps a subclass's loading in bus events: PREPARE goes out first, then concretePrepare runs, and
 * its callback sends READY before the caller's own function.
 */
#include "presenters/base/PresenterBase.h"

#include "base/async/Callback.h"

namespace kelvane {

PresenterBase::PresenterBase(EventDispatcher& bus, bool quiet, QObject* parent)
    : QObject(parent)
    , _bus(&bus)
    , _quiet(quiet)
{}

void PresenterBase::prepare(std::function<void()> readyFunction)
{
    dispatch(PresenterEvent(PresenterEvent::PREPARE, _quiet));
    concretePrepare(ownedBy(this, [this, readyFunction = std::move(readyFunction)] {
        dispatch(PresenterEvent(PresenterEvent::READY, _quiet));
        if (readyFunction)
            readyFunction();
    }));
}

void PresenterBase::error(PresenterEvent::Failure failure)
{
    dispatch(PresenterEvent(PresenterEvent::ERROR, false, std::move(failure)));
}

void PresenterBase::dispatch(const Event& event)
{
    // The QPointer turns null when the bus is destroyed, so a late event is dropped.
    if (_bus)
        _bus->dispatchEvent(event);
}

} // namespace kelvane
