// Runs one phase of the fault scenario against a running server, to be killed part way by the kill points:
//
//     faults-phase <sync|queue|replay|password> <folder> <server origin> <kill before operation n, or 0> [options]
//
// The options are the scenario's: "second" stores the site under a second account too, "refresh" pulls to refresh
// during the replay, whose first change the caller holds on the server. With "taken" the replay is killed where the
// server took the new item and the store is about to take it off the queue, whatever the kill point. Prints a line for
// each change reported as queued, "operations <n>" when it ran to the end and, after a replay, "settled" when the queue
// emptied without a restart.

#include "KillPoints.h"
#include "Scenario.h"
#include "base/texts/LocaleResourceBundleLocator.h"
#include "base/texts/ResourceBundle.h"
#include "domain/storage/Backend.h"
#include "store/DataAdapter.h"
#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QDir>

#include <unistd.h>

#include <csignal>

using namespace Qt::StringLiterals;

namespace {

using kelvane::faults::QueuedChange;

/// Straight to the pipe, so that nothing waits in a buffer when the kill comes.
void say(const QString& line)
{
    const QByteArray bytes = (line + u'\n').toUtf8();
    qsizetype written = 0;
    while (written < bytes.size()) {
        const ssize_t now = ::write(STDOUT_FILENO, bytes.constData() + written, size_t(bytes.size() - written));
        if (now <= 0)
            return;
        written += now;
    }
}

} // namespace

int main(int argc, char** argv)
{
    kelvane::prepareTestEnvironment();
    const QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() < 5) {
        say(u"usage: faults-phase <sync|queue|replay|password> <folder> <origin> <kill point> [options]"_s);
        return 2;
    }
    const QString& phase = arguments.at(1);
    const QDir folder(arguments.at(2));
    const long killAt = arguments.at(4).toLong();

    kelvane::faults::installKillPoints();
    kelvane::Backend::init();
    kelvane::ManualClock clock;
    const kelvane::ApplicationScope scope(
        {.storage = folder.filePath(u"storage"_s), .documents = folder.filePath(u"documents"_s)}, clock);
    kelvane::LocaleResourceBundleLocator::init(std::make_unique<kelvane::ResourceBundle>());

    kelvane::faults::Scenario scenario(clock, nullptr, arguments.at(3));
    const QStringList options = arguments.mid(5);
    scenario.secondAccount = options.contains(u"second"_s);
    scenario.refreshDuringReplay = options.contains(u"refresh"_s);
    scenario.onQueued = [](const QueuedChange& change) {
        say(u"queued\t%1\t%2\t%3\t%4\t%5"_s.arg(change.list)
                .arg(int(change.kind))
                .arg(change.itemId)
                .arg(change.title, change.uniqueId));
    };
    if (!scenario.prepare()) {
        say(u"failed\t"_s + scenario.problems().join(u' '));
        return 1;
    }
    const auto arm = [killAt] { kelvane::faults::armKillPoint(killAt); };
    if (phase == u"sync"_s) {
        arm();
        scenario.firstSynchronisation();
    } else if (phase == u"queue"_s) {
        scenario.firstSynchronisation();
        arm();
        scenario.editOffline();
    } else if (phase == u"replay"_s) {
        scenario.firstSynchronisation();
        scenario.editOffline();
        if (options.contains(u"taken"_s))
            scenario.beforeUnqueueing(QueuedChange::Kind::New, [] { std::raise(SIGKILL); });
        arm();
        scenario.replay();
        // A send that the refresh dropped still ends, so the program itself delivers every change.
        if (scenario.settle())
            say(u"settled"_s);
    } else if (phase == u"password"_s) {
        scenario.firstSynchronisation();
        arm();
        kelvane::DataAdapter::getInstance().storageChangePassword(kelvane::faults::Scenario::password);
    } else {
        say(u"unknown phase "_s + phase);
        return 2;
    }
    if (!scenario.problems().isEmpty())
        say(u"failed\t"_s + scenario.problems().join(u' '));
    say(u"operations\t%1"_s.arg(kelvane::faults::countedOperations()));
    return 0;
}
