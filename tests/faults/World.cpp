/*
 * Builds a scenario on its server and turns the lists it reports into test failures.
 */
#include "World.h"

#include "domain/storage/Backend.h"

namespace kelvane::faults {

// The comma operator runs Backend::init() before the server starts; when that cannot listen, the
// scenario gets a null server.
World::World(standin::ServerOptions signIn)
    : server((Backend::init(), Scenario::startServer(std::move(signIn))))
    , scenario(scope.clock(), server.get())
{}

void expectNone(const char* heading, const QStringList& found)
{
    if (!found.isEmpty())
        ADD_FAILURE() << heading << ":\n  " << found.join(QStringLiteral("\n  ")).toStdString();
}

void expectSettledAndEqual(Scenario& scenario)
{
    // Settling comes first because its runs change what the checks below read; a failure here does
    // not stop them.
    EXPECT_TRUE(scenario.settle()) << "the synchronisation does not settle once the fault is lifted";
    expectNone("store and server differ", scenario.differences());
    expectNone("queued changes", scenario.unsentChanges());
    expectNone("removed from the store while still on the server", scenario.wronglyDeleted());
    expectNone("problems", scenario.problems());
}

} // namespace kelvane::faults
