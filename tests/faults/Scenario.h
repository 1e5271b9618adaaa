#pragma once

#include "base/ApplicationScope.h"
#include "domain/records/KelvaneItem.h"
#include "server/StandinServer.h"
#include "support/ManualClock.h"

#include <QObject>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

namespace kelvane::faults {

/// A change made offline that the data manager reported as queued.
struct QueuedChange
{
    enum class Kind { Update, New, Delete };
    Kind kind = Kind::Update;
    QString list;
    QString uniqueId;
    /// The server's id of the item changed or deleted; 0 for a new one.
    int itemId = 0;
    /// The title it gives the item.
    QString title;
};

/// A small team site on a stand-in server, a store on disk, and a person who keeps a library with documents and a
/// list offline, works on the train and comes back to changes made by others meanwhile:
///
/// 1. the first synchronisation stores both lists and downloads the documents;
/// 2. three changes are queued offline: an edited task, a new task and a deleted task;
/// 3. someone else edits a task, deletes one, adds one and replaces a document on the server;
/// 4. the next synchronisation replays the queue and applies the server's changes.
///
/// Nothing here asserts: the checks report what differs, so that a test and a helper program can both use it.
class Scenario
{
public:
    static inline const QString documents = QStringLiteral("Documents");
    static inline const QString tasks = QStringLiteral("Tasks");
    /// How long a request may go without progress, in seconds.
    static constexpr int idleSeconds = 5;
    /// The password that the password change sets.
    static inline const QString password = QStringLiteral("Secret-1");

    /// The site of the scenario, for a server's model.
    static void buildSite(standin::SiteModel& model);
    /// A server on loopback with the site and the scenario's accounts, signing them in as the options say; null when
    /// it could not listen.
    static std::unique_ptr<standin::StandinServer> startServer(standin::ServerOptions options = {});

    /// Works in the current application scope, whose clock is the one given, against the server or, with no
    /// server, against the origin alone; then nothing can be changed or checked on the server.
    Scenario(ManualClock& clock, standin::StandinServer* server, QString origin = {});
    ~Scenario();
    Q_DISABLE_COPY_MOVE(Scenario)

    /// Starts the server and stores the site, its root web and both lists set to background synchronisation.
    /// False, with the reason in `problems`, when that did not work.
    bool prepare(const std::optional<QString>& password = std::nullopt);
    /// Opens the store that an earlier run left, instead of preparing one.
    bool reopen(const std::optional<QString>& password = std::nullopt);

    /// Steps 1 to 4.
    void firstSynchronisation() { synchronise(); }
    void editOffline();
    void changeOnServer();
    void replay() { refreshDuringReplay ? replayWithARefresh() : void(synchronise()); }
    void run();

    /// One background run until it ends: "syncEnd", "syncError", or empty when it never ended.
    QString synchronise();
    /// Runs until a run ends well with nothing left to send or download, at most a few times; false when it did not.
    bool settle();

    /// Where the store and the server differ in the lists kept offline, as readable lines.
    QStringList differences();
    /// Queued changes that did not reach the server exactly once, or that stayed in the queue.
    QStringList unsentChanges();

    const std::vector<QueuedChange>& queued() const { return _queued; }
    /// A change that another program reported as queued, for the checks.
    void expectQueued(QueuedChange change) { _queued.push_back(std::move(change)); }
    /// Queued changes that the store no longer holds and that the server does not show either.
    QStringList lostChanges();
    /// The unique ids of queued changes that the store still holds although the server shows them made.
    QStringList queuedAndOnTheServer();
    /// Runs `then` where the store is about to take the queued change of this kind off the queue, the server having
    /// taken it: just before the removal of its entry while this run sends it. A program killed there leaves the
    /// change made and still queued. Holds while the scenario lives; a problem when no such change is queued.
    void beforeUnqueueing(QueuedChange::Kind kind, std::function<void()> then);
    /// Items that a run removed from the store while the server still had them.
    const QStringList& wronglyDeleted() const { return _wronglyDeleted; }
    /// What went wrong outside the checks: a failed preparation, a store that would not read.
    const QStringList& problems() const { return _problems; }

    /// Called with each queued change as soon as the data manager reports it.
    std::function<void(const QueuedChange&)> onQueued;

    /// `prepare` also stores the site under a second account, kept offline as the first: the same address and lists.
    bool secondAccount = false;
    /// Deletes the site of the second account; the checks then look at the first one's.
    void deleteSecondSite();
    /// Where the second account's stored tree is not its own or differs from the server's items, as readable lines.
    QStringList secondSiteDifferences();
    /// The replay holds the first change that it sends while the person pulls to refresh the list of tasks on its
    /// synchronisation view; the answer comes after the refresh. With no server at hand the caller holds it on the
    /// server, and the send ends when it has been idle too long.
    bool refreshDuringReplay = false;
    /// The operation that the replay with a refresh holds.
    static inline const QString heldOperation = QStringLiteral("UpdateListItems");

private:
    void listen();
    void replayWithARefresh();
    /// Stores the site, its root web and both lists set to background synchronisation; the root web, or null.
    KelvaneWebPtr storeSite(const KelvaneSitePtr& site);
    KelvaneListPtr storedList(const QString& title, const KelvaneWebPtr& root = {});
    /// Whether a queued change is being sent now.
    bool sending();
    /// Every stored item of the list, in all its folders; nothing when the store cannot be read.
    std::optional<KelvaneItems> storedTree(const KelvaneListPtr& list, const KelvaneItemPtr& folder = {});
    QSet<QString> storedIds(const QString& title, const KelvaneWebPtr& root = {});
    QSet<QString> serverIds(const QString& title);
    KelvaneItemPtr storedItem(const QString& list, int id);
    void queue(QueuedChange change, const KelvaneItemPtr& item);
    QStringList differencesOf(const QString& title);
    /// Whether the server shows the change made; with no server at hand, never.
    bool onServer(const QueuedChange& change);
    QStringList documentDifferences(const KelvaneListPtr& list, const KelvaneItems& stored);

    ManualClock& _clock;
    standin::StandinServer* _server;
    QString _origin;
    KelvaneSitePtr _site;
    KelvaneSitePtr _second;
    KelvaneWebPtr _root;
    QObject _listener;
    QStringList _events;
    std::vector<QueuedChange> _queued;
    QStringList _wronglyDeleted;
    QStringList _problems;
    bool _hooked = false;
};

} // namespace kelvane::faults
