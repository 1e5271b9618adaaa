#pragma once

#include "base/time/Clock.h"

#include <vector>

namespace kelvane {

/// A clock that stands still until a test advances it. It must outlive its alarms.
class ManualClock final : public Clock
{
public:
    QDateTime now() const override;
    std::unique_ptr<Alarm> setAlarm(std::chrono::milliseconds delay, Callback<> ring) override;

    /// Sets the date and time, as a person would on the device: no alarm rings because of it.
    void setNow(const QDateTime& moment);

    /// Lets time pass. Alarms ring in the order in which they fall due, also those set on the way.
    void advance(std::chrono::milliseconds duration);

private:
    class ManualAlarm;

    QDateTime _start{QDate(2024, 5, 14), QTime(12, 0), Qt::UTC};
    std::chrono::milliseconds _elapsed{0};
    std::vector<ManualAlarm*> _alarms;
};

} // namespace kelvane
