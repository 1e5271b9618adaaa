/*
 * Checks what happens to callbacks, listeners, hooks and singletons when an object they depend on
 * goes away. Owners are destroyed on purpose in the middle of a test, and the logs show who was
 * still called and in which order. The logs are declared before the objects that write to them, or
 * live in the test body, so that late entries still have a target.
 */
#include "base/async/AsyncOperation.h"
#include "base/async/Callback.h"
#include "base/async/SyncManagerEvent.h"
#include "support/TestScope.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace kelvane {
namespace {

TEST(OwnedCallback, IsDroppedOnceItsOwnerIsGone)
{
    auto owner = std::make_unique<QObject>();
    QList<int> calls;
    const Callback<int> callback = ownedBy(owner.get(), [&calls](int value) { calls << value; });
    // ownedBy also takes a member function, which would be called on the owner itself.
    const Callback<QObject*> member = ownedBy(owner.get(), &QObject::installEventFilter);

    callback(1);
    owner.reset();
    // Both calls come after the owner's end and have to do nothing: no 2 in the list, and no
    // member call on a deleted object.
    callback(2);
    member(nullptr);

    EXPECT_THAT(calls, ElementsAre(1));
}

// Listeners of one type are called in the order they were added. One leaves by being removed and
// one by the end of its owner, and both must drop out without disturbing the third.
TEST(EventDispatcher, CallsTheLivingListenersOfATypeInOrder)
{
    AsyncOperation operation;
    QObject stays;
    QObject leaves;
    auto dies = std::make_unique<QObject>();
    QStringList heard;
    const auto listen = [&](const QString& type, const QObject* owner, const QString& name) {
        operation.addEventListener<SyncManagerEvent>(
            type, owner, [&heard, name](const SyncManagerEvent& event) { heard << name + *event.data<QString>(); });
    };
    listen("a", &leaves, "leaves");
    listen("a", dies.get(), "dies");
    listen("a", &stays, "stays");
    listen("b", dies.get(), "other");

    EXPECT_TRUE(operation.dispatchSyncEvent("a", QString("1")));
    dies.reset();
    operation.removeEventListener("a", &leaves);
    EXPECT_TRUE(operation.dispatchSyncEvent("a", QString("2")));
    // The only listener of "b" belonged to the destroyed owner, so the dispatch reports that
    // nobody was there.
    EXPECT_FALSE(operation.dispatchSyncEvent("b", QString("3")));

    EXPECT_THAT(heard, ElementsAre("leaves1", "dies1", "stays1", "stays2"));
}

TEST(AsyncOperation, SetsItsFlagBeforeAHookThatMayReleaseIt)
{
    auto operation = std::make_shared<AsyncOperation>();
    QList<bool> stoped{operation->stoped()};
    operation->overrideStart = [&] { stoped << operation->stoped(); };
    operation->overrideCancel = [&] {
        // The flag is read first because the reset gives up the test's hold on the operation,
        // which may end it while its own hook runs.
        const bool flag = operation->stoped();
        operation.reset();
        stoped << flag;
    };

    operation->start();
    operation->cancel();

    EXPECT_THAT(stoped, ElementsAre(true, false, true));
}

struct Inner
{
    // Holds a reference to the log and writes to it when destroyed, so the log has to outlive the
    // scope.
    explicit Inner(QStringList& log)
        : ended(log)
    {}
    ~Inner() { ended << "inner"; }
    QStringList& ended;
};

struct Outer
{
    // Asks for Inner while Outer is still being built, so Inner is complete first. The order of
    // ending follows from this.
    explicit Outer(QStringList& log)
        : inner(ApplicationScope::current().instance<Inner>(log))
    {}
    // Writes through inner, which therefore must still be alive at this moment.
    ~Outer() { inner.ended << "outer"; }
    Inner& inner;
};

TEST(ApplicationScope, EndsASingletonBeforeThoseItWasBuiltOn)
{
    QStringList ended;
    TestScope scope;
    const Outer& outer = ApplicationScope::current().instance<Outer>(ended);
    // A second request returns the same object and builds nothing new.
    EXPECT_EQ(&ApplicationScope::current().instance<Outer>(ended), &outer);

    // Ends the singletons while the log can still be read.
    scope.restart();

    EXPECT_THAT(ended, ElementsAre("outer", "inner"));
}

} // namespace
} // namespace kelvane
