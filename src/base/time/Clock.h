#pragma once

#include "base/async/Callback.h"

#include <QDateTime>

#include <chrono>
#include <memory>

namespace kelvane {

/// The one source of "now" and of delays, so that tests can advance time instead of waiting for it.
/// For a delay, use a Timer.
class Clock
{
public:
    /// A call that is still to come. Destroying the alarm calls it off.
    class Alarm
    {
    public:
        virtual ~Alarm() = default;
    };

    virtual ~Clock() = default;

    /// The clock of the current ApplicationScope.
    static Clock& current();

    /// The present moment, in local time.
    virtual QDateTime now() const = 0;

    /// Calls `ring` once after the delay, never from inside this call. `ring` may destroy the alarm.
    [[nodiscard]] virtual std::unique_ptr<Alarm> setAlarm(std::chrono::milliseconds delay, Callback<> ring) = 0;
};

} // namespace kelvane
