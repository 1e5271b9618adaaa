#include "base/time/SystemClock.h"

#include <QTimer>

#include <algorithm>
#include <limits>

namespace kelvane {
namespace {

using std::chrono::milliseconds;

constexpr milliseconds longestDelay{std::numeric_limits<int>::max()};

class SystemAlarm final : public Clock::Alarm
{
public:
    SystemAlarm(milliseconds delay, Callback<> ring)
    {
        _timer.setSingleShot(true);
        _timer.callOnTimeout(&_timer, std::move(ring));
        _timer.start(std::clamp(delay, milliseconds::zero(), longestDelay));
    }

private:
    QTimer _timer;
};

} // namespace

QDateTime SystemClock::now() const
{
    return QDateTime::currentDateTime();
}

std::unique_ptr<Clock::Alarm> SystemClock::setAlarm(milliseconds delay, Callback<> ring)
{
    return std::make_unique<SystemAlarm>(delay, std::move(ring));
}

} // namespace kelvane
