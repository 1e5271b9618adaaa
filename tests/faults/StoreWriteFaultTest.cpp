// The scenario with its Nth store write failing, as a full disk makes it fail, for every N.

#include "World.h"
#include "store/StoreError.h"
#include "store/sql/SqlWriteHook.h"

using namespace Qt::StringLiterals;

namespace kelvane::faults {
namespace {

/// The engine's code for a full disk.
constexpr int databaseFull = 13;

/// Counts the store's writes while it lives, and fails the one it is armed for.
class FailingWrites
{
public:
    FailingWrites()
    {
        setSqlWriteHook([this](const char* sql) {
            _statements << QString::fromUtf8(sql).simplified();
            if (++_count != _failing)
                return;
            _failed = QString::fromUtf8(sql).simplified();
            throw StoreError(databaseFull, u"database or disk is full"_s);
        });
    }
    ~FailingWrites() { setSqlWriteHook({}); }
    Q_DISABLE_COPY_MOVE(FailingWrites)

    /// Counts from now, and fails the nth write; 0 fails none.
    void fail(int nth)
    {
        _count = 0;
        _statements.clear();
        _failing = nth;
    }
    int count() const { return _count; }
    /// The statement that failed.
    const QString& failed() const { return _failed; }
    /// The statements counted, in order.
    const QStringList& statements() const { return _statements; }

private:
    QString _failed;
    QStringList _statements;
    int _count = 0;
    int _failing = 0;
};

/// The store writes of the whole scenario when nothing fails.
QStringList writesOfTheScenario()
{
    World world;
    if (!world.scenario.prepare())
        return {};
    FailingWrites writes;
    world.scenario.run();
    return writes.statements();
}

/// The scenario with its nth write failing; once the fault is lifted, and after a restart of the program when asked,
/// the store comes to equal the server.
void runWithWriteFailing(int failing, bool restart)
{
    World world;
    ASSERT_TRUE(world.scenario.prepare()) << world.scenario.problems().join(u' ').toStdString();
    {
        FailingWrites faults;
        faults.fail(failing);
        world.scenario.run();
    }
    if (restart) {
        world.scope.restart();
        ASSERT_TRUE(world.scenario.reopen()) << world.scenario.problems().join(u' ').toStdString();
    }
    expectSettledAndEqual(world.scenario);
}

/// A slice of the writes, so that the campaign runs beside itself.
class StoreWriteFaults : public ::testing::TestWithParam<int>
{
public:
    static constexpr int slices = 4;
};

TEST_P(StoreWriteFaults, OnceLiftedTheStoreComesToEqualTheServerAndNothingQueuedIsLost)
{
    const QStringList statements = writesOfTheScenario();
    const int writes = int(statements.size());
    ASSERT_GT(writes, 0);
    for (int failing = 1 + GetParam(); failing <= writes; failing += slices) {
        SCOPED_TRACE(::testing::Message() << "write " << failing << " of " << writes
                                          << " failing: " << statements.at(failing - 1).left(70).toStdString());
        runWithWriteFailing(failing, false);
    }
}

INSTANTIATE_TEST_SUITE_P(Slices, StoreWriteFaults, ::testing::Range(0, StoreWriteFaults::slices));

// The program ends after the server took a change that the store could not take off the queue. At the next start the
// change is still queued, and its send must not be repeated, also when a synchronisation has run since: a new item is
// looked for among the list's changes since its first send.
TEST(StoreWriteFaultsAcrossARestart, AChangeThatTheServerTookIsNotSentAgain)
{
    const QStringList statements = writesOfTheScenario();
    int removals = 0;
    for (int failing = 1; failing <= int(statements.size()); ++failing) {
        if (!statements.at(failing - 1).startsWith(u"DELETE FROM ItemUpdates"_s))
            continue;
        ++removals;
        SCOPED_TRACE(::testing::Message() << "write " << failing << " failing, then a restart");
        runWithWriteFailing(failing, true);
    }
    EXPECT_GT(removals, 0) << "the scenario takes no sent change off the queue";
}

} // namespace
} // namespace kelvane::faults
