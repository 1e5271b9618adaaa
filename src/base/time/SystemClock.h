#pragma once

#include "base/time/Clock.h"

namespace kelvane {

/// The device's time, with alarms that ring through the event loop.
class SystemClock final : public Clock
{
public:
    QDateTime now() const override;
    std::unique_ptr<Alarm> setAlarm(std::chrono::milliseconds delay, Callback<> ring) override;
};

} // namespace kelvane
