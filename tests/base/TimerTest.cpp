/*
 * Checks one-shot timers on two clocks: a test clock moved by hand, where restarts, replacement
 * and destruction are traced to the millisecond, and the system clock, where a callback destroys
 * its own timer.
 */
#include "base/time/Timer.h"

#include "base/time/SystemClock.h"
#include "support/TestScope.h"
#include "support/Waiting.h"

#include <gmock/gmock.h>

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

namespace kelvane {
namespace {

TEST(Timer, RingsOnceWhenDueUnlessReplacedOrDestroyed)
{
    TestScope scope;
    QStringList rung;
    Timer late;
    Timer early;
    late.start(10ms, [&] { rung << "replaced"; });
    late.start(30ms, [&] { rung << "late"; });
    early.start(20ms, [&] { early.start(5ms, [&] { rung << "restarted"; }); });
    Timer().start(1ms, [&] { rung << "destroyed"; });

    // At 24 ms early has already rung at 20 and restarted itself for 25, so an empty list here
    // does not mean that nothing ran.
    scope.clock().advance(24ms);
    EXPECT_THAT(rung, IsEmpty());
    scope.clock().advance(1h);

    EXPECT_THAT(rung, ElementsAre("restarted", "late"));
    EXPECT_FALSE(late.isActive());
}

TEST(Timer, OnTheSystemClockMayBeDestroyedByItsOwnCallback)
{
    SystemClock clock;
    const ApplicationScope scope({}, clock);
    auto timer = std::make_unique<Timer>();

    timer->start(0ms, [&timer] { timer.reset(); });

    // Even a delay of 0 ms must not ring inside start.
    ASSERT_TRUE(timer);
    EXPECT_TRUE(waitUntil([&timer] { return !timer; }));
}

} // namespace
} // namespace kelvane
