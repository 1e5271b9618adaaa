#pragma once

#include "base/async/EventDispatcher.h"

#include <any>

namespace kelvane {

/// What the synchronisation engine and its jobs report.
class SyncManagerEvent : public Event
{
public:
    explicit SyncManagerEvent(QString type, std::any data = {}, bool bubbles = false, bool cancelable = false)
        : Event(std::move(type))
        , _data(std::move(data))
        , _bubbles(bubbles)
        , _cancelable(cancelable)
    {}

    bool bubbles() const { return _bubbles; }
    bool cancelable() const { return _cancelable; }

    /// The same type, payload and flags, for dispatching once more through another dispatcher.
    SyncManagerEvent clone() const { return *this; }

    /// The payload, or null when the event carries none of this kind.
    template<typename T>
    const T* data() const
    {
        return std::any_cast<T>(&_data);
    }

    bool hasData() const { return _data.has_value(); }

private:
    std::any _data;
    bool _bubbles;
    bool _cancelable;
};

} // namespace kelvane
