/*
 * Checks the flag, the hooks and the event dispatch of AsyncOperation, and the cloning of
 * SyncManagerEvent. The tests collect what they observe in a list and compare the whole list at
 * the end, so a wrong order or an extra call fails as well as a wrong value.
 */
#include "base/async/AsyncOperation.h"

#include "base/async/SyncManagerEvent.h"
#include "support/Printers.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace kelvane {
namespace {

TEST(AsyncOperation, OnlySetsItsFlagWithoutHooks)
{
    AsyncOperation operation;
    // An operation that was never started already counts as stopped.
    QList<bool> flags{operation.stoped()};
    operation.start();
    flags << operation.stoped();
    operation.stop();
    flags << operation.stoped();
    // Started again so that the flag is false, and the true that follows can only come from
    // cancel().
    operation.start();
    operation.cancel();
    flags << operation.stoped();
    operation.setStoped(false);
    flags << operation.stoped();

    EXPECT_THAT(flags, ElementsAre(true, false, true, true, false));
}

TEST(AsyncOperation, RunsEachHookAfterSettingTheFlag)
{
    AsyncOperation operation;
    QStringList calls;
    // Each hook notes the flag it sees, 0 or 1. A hook that ran before the flag was set would log
    // "start 1" first.
    operation.overrideStart = [&] { calls << QString("start %1").arg(operation.stoped()); };
    operation.overrideStop = [&] { calls << QString("stop %1").arg(operation.stoped()); };
    operation.overrideCancel = [&] { calls << QString("cancel %1").arg(operation.stoped()); };

    operation.start();
    // A second start without a stop between runs the hook again.
    operation.start();
    operation.stop();
    operation.cancel();

    EXPECT_THAT(calls, ElementsAre("start 0", "start 0", "stop 1", "cancel 1"));
}

TEST(AsyncOperation, CallsNobodyForAnEventThatNobodyListensTo)
{
    AsyncOperation operation;
    QObject owner;
    QStringList heard;
    // This connection hears the dispatched signal itself, whatever the type, so it would reveal an
    // event sent without a listener.
    QObject::connect(&operation, &EventDispatcher::dispatched, &owner,
                     [&heard](const Event& event) { heard << "any " + event.type(); });
    operation.addEventListener<SyncManagerEvent>("syncStart", &owner, [&heard](const SyncManagerEvent& event) {
        heard << event.type() + (event.hasData() ? " with data" : "");
    });

    EXPECT_FALSE(operation.willTrigger("syncEnd"));
    EXPECT_FALSE(operation.dispatchSyncEvent("syncEnd", 3));
    EXPECT_FALSE(operation.dispatchEvent(SyncManagerEvent("syncError")));
    // Now there is a listener for the type, so the same call returns true. The signal is heard
    // before the listener, and the event carries no data unless some is passed.
    EXPECT_TRUE(operation.willTrigger("syncStart"));
    EXPECT_TRUE(operation.dispatchSyncEvent("syncStart"));

    EXPECT_THAT(heard, ElementsAre("any syncStart", "syncStart"));
}

TEST(SyncManagerEvent, ClonesTypePayloadAndFlags)
{
    // Both flags are true here, unlike their defaults, so a clone that forgot them would show.
    const SyncManagerEvent event("syncError", QString("list"), true, true);
    const SyncManagerEvent copy = event.clone();
    EXPECT_EQ(copy.type(), "syncError");
    ASSERT_NE(copy.data<QString>(), nullptr);
    EXPECT_EQ(*copy.data<QString>(), "list");
    // Asking for another type than the stored one gives null and no conversion.
    EXPECT_EQ(copy.data<int>(), nullptr);
    EXPECT_TRUE(copy.bubbles());
    EXPECT_TRUE(copy.cancelable());

    const SyncManagerEvent plain("syncStart");
    EXPECT_FALSE(plain.bubbles());
    EXPECT_FALSE(plain.cancelable());
    EXPECT_FALSE(plain.hasData());
}

} // namespace
} // namespace kelvane
