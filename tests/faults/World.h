#pragma once

#include "Scenario.h"
#include "support/TestScope.h"

#include <gtest/gtest.h>

namespace kelvane::faults {

/// One run of the program for one case of a campaign: the server, signing in as the options say, fresh folders and
/// the scenario. The program's run ends before the server stops, so that the server waits for no connection of it.
struct World
{
    explicit World(standin::ServerOptions signIn = {});

    std::unique_ptr<standin::StandinServer> server;
    TestScope scope;
    Scenario scenario;
};

/// Fails the current test with every line of what differed, under the heading.
void expectNone(const char* heading, const QStringList& found);

/// Checks the end of a campaign's case: the run settled once the fault was lifted, the store equals the server, no
/// queued change was lost and no failed run removed what the server still had.
void expectSettledAndEqual(Scenario& scenario);

} // namespace kelvane::faults
