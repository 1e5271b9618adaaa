#pragma once

#include "base/async/EventDispatcher.h"

#include <any>

namespace kelvane {

/// What the synchronisation engine and its jobs report.
class SyncManagerEvent : public Event
{
public:
    explicit SyncManagerEvent(QString type, std::any data = {})
        : Event(std::move(type))
        , _data(std::move(data))
    {}

    /// The payload, or null when the event carries none of this kind.
    template<typename T>
    const T* data() const
    {
        return std::any_cast<T>(&_data);
    }

private:
    std::any _data;
};

} // namespace kelvane
