#include "base/time/Timer.h"

namespace kelvane {

void Timer::start(std::chrono::milliseconds delay, Callback<> onTimeout)
{
    _alarm = Clock::current().setAlarm(delay, [this, onTimeout = std::move(onTimeout)] {
        // Held here until the callback has returned, while the timer already counts as stopped.
        const std::unique_ptr<Clock::Alarm> ringing = std::move(_alarm);
        onTimeout();
    });
}

} // namespace kelvane
