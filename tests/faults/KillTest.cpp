// The program killed with SIGKILL at many points of a synchronisation, of queueing, of a replay and of a password
// change, also with the site stored under a second account and with a pull to refresh while a replayed send is
// held, and once right where the server took a new item that is still queued. Each time the store opens, passes the
// engine's integrity check and holds every change reported as queued.

#include "World.h"
#include "store/DataAdapter.h"
#include "store/StoreFiles.h"
#include "store/key/EncryptionKeyManager.h"
#include "store/sql/SqlConnection.h"

#include <QProcess>

#include <random>

using namespace Qt::StringLiterals;

namespace kelvane::faults {
namespace {

struct Phase
{
    const char* name;
    /// What the phase program runs.
    const char* program;
    /// How many kill points, spread over the phase's operations.
    int points;
    bool secondAccount = false;
    bool refreshDuringReplay = false;
    /// Killed where the server took the new item and the store is about to take it off the queue, not at a point.
    bool killWhenTaken = false;

    QStringList options() const
    {
        QStringList options;
        if (secondAccount)
            options << u"second"_s;
        if (refreshDuringReplay)
            options << u"refresh"_s;
        if (killWhenTaken)
            options << u"taken"_s;
        return options;
    }
};

const Phase phases[] = {
    {"sync", "sync", 16},
    {"queue", "queue", 12},
    {"replay", "replay", 16},
    {"password", "password", 16},
    {"SecondAccountSync", "sync", 8, true},
    {"SecondAccountReplay", "replay", 8, true},
    {"RefreshDuringReplay", "replay", 6, false, true},
};

void PrintTo(const Phase& phase, std::ostream* out)
{
    *out << phase.name;
}

struct Ending
{
    bool killed = false;
    /// The operations of a run to its end.
    long operations = 0;
    std::vector<QueuedChange> queued;
    /// A replay emptied the queue without a restart.
    bool settled = false;
    QString output;
};

Ending runPhase(const Phase& phase, World& world, long killAt)
{
    // The phase program cannot reach the server's faults: the send that the refresh comes during is held here.
    if (phase.refreshDuringReplay)
        world.server->faults().add({.kind = standin::FaultKind::Hold, .operation = Scenario::heldOperation});
    QProcess helper;
    helper.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    helper.start(QStringLiteral(KELVANE_FAULTS_PHASE),
                 QStringList{QString::fromUtf8(phase.program), world.scope.path({}), world.server->origin(),
                             QString::number(killAt)}
                     + phase.options());
    Ending ending;
    if (!helper.waitForFinished(60000)) {
        helper.kill();
        helper.waitForFinished();
        ending.output = u"the helper did not end"_s;
        return ending;
    }
    ending.killed = helper.exitStatus() == QProcess::CrashExit;
    // A held send of a killed program is answered now, before the next run of the program.
    world.server->faults().clear();
    world.server->faults().releaseHangs();
    ending.output = QString::fromUtf8(helper.readAllStandardOutput());
    for (const QString& line : ending.output.split(u'\n', Qt::SkipEmptyParts)) {
        const QStringList parts = line.split(u'\t');
        ending.settled = ending.settled || parts.first() == u"settled"_s;
        if (parts.first() == u"operations"_s && parts.size() == 2)
            ending.operations = parts.at(1).toLong();
        if (parts.first() == u"queued"_s && parts.size() == 6)
            ending.queued.push_back({.kind = QueuedChange::Kind(parts.at(2).toInt()),
                                     .list = parts.at(1),
                                     .uniqueId = parts.at(5),
                                     .itemId = parts.at(3).toInt(),
                                     .title = parts.at(4)});
    }
    return ending;
}

/// Kill points spread over the operations from a fixed seed, one in each of equal stretches.
std::vector<long> killPoints(long operations, int points, unsigned seed)
{
    std::mt19937 random(seed);
    std::vector<long> chosen;
    const long count = std::min<long>(points, operations);
    for (long stretch = 0; stretch < count; ++stretch) {
        const long first = 1 + stretch * operations / count;
        const long last = (stretch + 1) * operations / count;
        chosen.push_back(std::uniform_int_distribution<long>(first, std::max(first, last))(random));
    }
    return chosen;
}

QString integrityOf(const std::optional<QString>& password)
{
    const auto key = EncryptionKeyManager::instance().getEncryptionKey(password);
    if (!key)
        return u"no key"_s;
    auto connection = SqlConnection::open(StoreFiles::databasePath(), *key, SqlConnection::Mode::Existing);
    SqlStatement check = connection->prepare(u"PRAGMA integrity_check"_s);
    QStringList lines;
    while (check.next())
        lines << check.text(0);
    return lines.join(u' ');
}

class Kills : public ::testing::TestWithParam<Phase>
{
};

/// After a kill: the program starts again on the folder, the store opens and passes the engine's integrity check,
/// and every change reported as queued is still queued or on the server.
void reopenAfterTheKill(World& world, const Phase& phase, const Ending& ending)
{
    world.scenario.secondAccount = phase.secondAccount;
    world.scope.restart();
    DataAdapter& store = DataAdapter::getInstance();
    // A password change leaves the old password or the new one, never neither.
    const std::optional<QString> password =
        store.storageRequiresPassword() ? std::optional(Scenario::password) : std::nullopt;
    ASSERT_TRUE(world.scenario.reopen(password)) << world.scenario.problems().join(u' ').toStdString();
    EXPECT_EQ(integrityOf(password), u"ok"_s);
    for (const QueuedChange& change : ending.queued)
        world.scenario.expectQueued(change);
    expectNone("lost", world.scenario.lostChanges());
}

/// And the program goes on from there: it settles, and every queued change reached the server exactly once.
void expectItGoesOn(World& world, const Phase& phase)
{
    EXPECT_TRUE(world.scenario.settle());
    if (phase.secondAccount) {
        // Both sites keep their own tree, and deleting the second leaves the first's whole.
        expectNone("the second site's tree", world.scenario.secondSiteDifferences());
        world.scenario.deleteSecondSite();
        expectNone("problems", world.scenario.problems());
    }
    expectNone("store and server differ", world.scenario.differences());
    expectNone("not sent exactly once", world.scenario.unsentChanges());
    expectNone("lost after the next synchronisation", world.scenario.lostChanges());
}

TEST_P(Kills, TheStoreOpensWholeAndHoldsEveryQueuedChange)
{
    const Phase& phase = GetParam();
    long operations = 0;
    {
        World world;
        const Ending full = runPhase(phase, world, 0);
        ASSERT_FALSE(full.killed) << full.output.toStdString();
        EXPECT_FALSE(full.output.contains(u"failed"_s)) << full.output.toStdString();
        if (phase.refreshDuringReplay) {
            EXPECT_TRUE(full.settled) << "the change sent during the refresh was not delivered without a restart";
        }
        operations = full.operations;
    }
    ASSERT_GT(operations, 0);
    RecordProperty("operations", int(operations));

    for (const long point : killPoints(operations, phase.points, unsigned(qHash(QLatin1String(phase.name))))) {
        SCOPED_TRACE(::testing::Message()
                     << phase.name << " killed before operation " << point << " of " << operations);
        World world;
        const Ending ending = runPhase(phase, world, point);
        ASSERT_TRUE(ending.killed) << ending.output.toStdString();
        reopenAfterTheKill(world, phase, ending);
        if (HasFatalFailure())
            return;
        expectItGoesOn(world, phase);
        if (HasFailure())
            return;
    }
}

INSTANTIATE_TEST_SUITE_P(EachPhase, Kills, ::testing::ValuesIn(phases),
                         [](const ::testing::TestParamInfo<Phase>& info) { return std::string(info.param.name); });

// The program ends between the server taking a new item and the store taking it off the queue. At the next start
// the item is still queued with its first send's change token; the next synchronisation finds it among the list's
// changes since then and takes it off the queue instead of making it a second time.
TEST(KillWhenTaken, ANewItemThatTheServerTookIsMadeOnceAfterTheRestart)
{
    const Phase phase{.name = "NewItemTaken", .program = "replay", .killWhenTaken = true};
    World world;
    const Ending ending = runPhase(phase, world, 0);
    ASSERT_TRUE(ending.killed) << "the replay never took the new item off the queue\n" << ending.output.toStdString();
    reopenAfterTheKill(world, phase, ending);
    ASSERT_FALSE(HasFatalFailure());
    // The kill came in the window: the new item, and nothing else, is made and still queued.
    const auto created = std::ranges::find(ending.queued, QueuedChange::Kind::New, &QueuedChange::kind);
    ASSERT_NE(created, ending.queued.end());
    EXPECT_EQ(world.scenario.queuedAndOnTheServer(), QStringList{created->uniqueId});
    expectItGoesOn(world, phase);
}

} // namespace
} // namespace kelvane::faults
