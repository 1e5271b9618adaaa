#pragma once

#include "base/time/Clock.h"

namespace kelvane {

/// A one-shot delay on the current Clock. Destroying the timer stops it, so the callback of a member timer may use
/// its owner freely.
class Timer
{
public:
    Timer() = default;
    Q_DISABLE_COPY_MOVE(Timer)

    /// Replaces a delay that is still running. The callback may restart or destroy the timer.
    void start(std::chrono::milliseconds delay, Callback<> onTimeout);
    void stop() { _alarm.reset(); }
    bool isActive() const { return _alarm != nullptr; }

private:
    std::unique_ptr<Clock::Alarm> _alarm;
};

} // namespace kelvane
