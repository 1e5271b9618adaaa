/*
 * Keeps time as a start moment plus an elapsed count that only advance() moves; each alarm lists
 * itself with the clock until it rings or is destroyed.
 */
#include "support/ManualClock.h"

#include <algorithm>

namespace kelvane {

using std::chrono::milliseconds;

class ManualClock::ManualAlarm final : public Alarm
{
public:
    ManualAlarm(ManualClock& clock, milliseconds delay, Callback<> callback)
        : due(clock._elapsed + delay)
        , ring(std::move(callback))
        , _clock(clock)
    {
        _clock._alarms.push_back(this);
    }
    ~ManualAlarm() override { std::erase(_clock._alarms, this); }

    milliseconds due;
    Callback<> ring;

private:
    ManualClock& _clock;
};

QDateTime ManualClock::now() const
{
    return _start.addMSecs(_elapsed.count()).toLocalTime();
}

std::unique_ptr<Clock::Alarm> ManualClock::setAlarm(milliseconds delay, Callback<> ring)
{
    return std::make_unique<ManualAlarm>(*this, delay, std::move(ring));
}

void ManualClock::setNow(const QDateTime& moment)
{
    // Taking off the elapsed time makes now() give this moment, while due times, counted in
    // elapsed time, stay put.
    _start = moment.toUTC().addMSecs(-_elapsed.count());
}

void ManualClock::advance(milliseconds duration)
{
    const milliseconds end = _elapsed + duration;
    for (;;) {
        const auto next = std::ranges::min_element(_alarms, {}, &ManualAlarm::due);
        if (next == _alarms.end() || (*next)->due > end)
            break;
        _elapsed = std::max(_elapsed, (*next)->due);
        // The callback is moved out and the alarm unlisted first, as ringing may destroy the alarm
        // or set others.
        const Callback<> ring = std::move((*next)->ring);
        _alarms.erase(next);
        ring();
    }
    _elapsed = std::max(_elapsed, end);
}

} // namespace kelvane
