#include "Scenario.h"

#include "base/async/SyncManagerEvent.h"
#include "data/DataManager.h"
#include "data/queue/PendingSends.h"
#include "data/sync/SyncManager.h"
#include "demo/DemoSite.h"
#include "demo/DemoWriter.h"
#include "domain/settings/GlobalSettingsManager.h"
#include "sharepoint/soap/SharePointService.h"
#include "store/DataAdapter.h"
#include "store/sql/SqlWriteHook.h"
#include "support/Waiting.h"

#include <QFile>
#include <QSet>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace kelvane::faults {
namespace {

DataAdapter& store()
{
    return DataAdapter::getInstance();
}

// Fetched on each call and not kept, since a restart brings another engine.
SyncManager& engine()
{
    return SyncManager::getInstance();
}

const QString editedTitle = u"Edited offline"_s;
// Also the key by which the new item is found on the server, so no other task may bear this title.
const QString newTitle = u"Written offline"_s;

// The result points into the model, so it is used within the withModel() call that hands the model
// out. The team web has to exist.
standin::ListModel* serverList(standin::SiteModel& model, const QString& title)
{
    return model.web(standin::demo::teamSitePath)->list(title);
}

/// The name by which store and server are compared: the title of a task, the file name of a document.
QString serverName(const standin::ListModel& list, const standin::ItemRecord& item)
{
    return list.isLibrary() ? item.leafName : item.values.value(u"Title"_s);
}

// The counterpart of serverName(). A missing name becomes an empty string, which then shows up as
// a difference.
QString storedName(const KelvaneList& list, const KelvaneItem& item)
{
    return (list.isLibrary() ? item.documentName() : item.title).value_or(QString());
}

// Makes a call with callbacks wait for its answer: the call gets a success and an error handler,
// and either one ends the wait. Errors and a wait that runs out add a problem and leave the result
// empty. An answer can itself be a null pointer, which is why callers test both the optional and
// what it holds.
template<typename Value, typename Call>
std::optional<Value> fromServer(Call call, QStringList& problems)
{
    std::optional<Value> value;
    bool done = false;
    call([&](const Value& answer) { value = answer, done = true; },
         [&](const RemoteServiceError& error) { problems << error.toString(), done = true; });
    if (!waitUntil([&] { return done; }))
        problems << u"no answer from the server"_s;
    return value;
}

// A new context for each edit, which makes DataManager queue the change although the server could
// be reached.
DataManagerContextPtr offline()
{
    auto context = std::make_shared<DataManagerContext>();
    context->setForceOfflineEdit(true);
    return context;
}

} // namespace

void Scenario::buildSite(standin::SiteModel& model)
{
    model.addUser({.loginName = u"TEAM\\anna"_s, .name = u"Anna Berg"_s, .isSiteAdmin = true});
    standin::demo::DemoWriter writer(model);
    model.addWeb(QString(), u"Portal"_s);
    standin::WebModel& team = model.addWeb(standin::demo::teamSitePath, u"Team Site"_s);

    standin::ListModel& library = writer.factory().addList(team, documents, 101);
    writer.document(library, u"Welcome.txt"_s, "Welcome to the team.\n");
    // Gives the library a second level, so that storedTree() has a folder to descend into.
    writer.folder(library, u"Plans"_s);
    writer.document(library, u"Plans/Launch.txt"_s, "We launch in May.\n");
    writer.document(library, u"Budget.csv"_s, "item,amount\ncoffee,12\n");

    standin::ListModel& list = writer.factory().addList(team, tasks, 100);
    // The other steps count on ids 1 to 4 for these tasks. editOffline() takes 1 and 2,
    // changeOnServer() takes 3 and 4, so the two sides never change the same item.
    for (int number = 1; number <= 4; ++number)
        writer.item(list, {{u"Title"_s, u"Task %1"_s.arg(number)}});
}

std::unique_ptr<standin::StandinServer> Scenario::startServer(standin::ServerOptions options)
{
    // Replaces whatever accounts the caller passed and keeps the other options. The logins have to
    // match those that prepare() gives to the sites.
    options.accounts = {{.login = u"anna"_s, .password = u"Kelvane-Demo-1"_s},
                        {.login = u"ben"_s, .password = u"Kelvane-Demo-2"_s}};
    auto server = std::make_unique<standin::StandinServer>(options);
    // The site is complete before the server takes its first request.
    buildSite(server->model());
    if (!server->start())
        return nullptr;
    return server;
}

Scenario::Scenario(ManualClock& clock, standin::StandinServer* server, QString origin)
    : _clock(clock)
    , _server(server)
    , _origin(std::move(origin))
{
    // An origin that was passed in wins. Without a server object it has to be passed, as the
    // site's address is built from it.
    if (_server && _origin.isEmpty())
        _origin = _server->origin();
}

void Scenario::listen()
{
    // Each run of the program has an engine of its own.
    for (const QString& type : {SyncManager::SYNC_END, SyncManager::SYNC_ERROR})
        engine().addEventListener<SyncManagerEvent>(type, &_listener,
                                                    [this](const SyncManagerEvent& event) { _events << event.type(); });
}

Scenario::~Scenario()
{
    // The hook is set for the whole process and would outlive the scenario. It is cleared only if
    // this scenario set it.
    if (_hooked)
        setSqlWriteHook({});
}

bool Scenario::prepare(const std::optional<QString>& password)
{
    listen();
    auto settings = GlobalSettingsManager::getInstance().getGlobalSettings();
    // synchronise() advances the clock by the same idleSeconds to end a held request, so the
    // client's limit and that step have to agree. The settings are a copy and take effect by being
    // saved.
    settings.maxTimeOut = idleSeconds;
    GlobalSettingsManager::getInstance().saveGlobalSettings(settings);

    store().initialize(password);
    _site = std::make_shared<KelvaneSite>(u"Team"_s, _origin + u"/sites/team"_s);
    _site->userName = u"anna"_s;
    _site->password = u"Kelvane-Demo-1"_s;
    _root = storeSite(_site);
    if (_root && secondAccount) {
        // The same site under another account, kept offline as well: the same address and the same lists.
        _second = std::make_shared<KelvaneSite>(u"Team as Ben"_s, _site->url);
        _second->userName = u"ben"_s;
        _second->password = u"Kelvane-Demo-2"_s;
        // The returned root is not kept; secondSiteDifferences() reads it from the store. Errors
        // of the requests still make prepare() fail, through _problems.
        storeSite(_second);
    }
    return _root && _problems.isEmpty();
}

// Stores the site from the top down: the site, its root web, then each of the two lists with its
// settings. Returns null as soon as a step gets no usable answer, and what was stored by then
// stays.
KelvaneWebPtr Scenario::storeSite(const KelvaneSitePtr& site)
{
    store().insertSite(*site);
    const auto root = fromServer<KelvaneWebPtr>(
        [&](auto success, auto error) { SharePointService::getInstance().getRootWeb(site, success, error); },
        _problems);
    if (!root || !*root)
        return nullptr;
    store().saveWeb(**root);

    const auto lists = fromServer<QList<KelvaneListPtr>>(
        [&](auto success, auto error) { SharePointService::getInstance().getListCollection(*root, success, error); },
        _problems);
    if (!lists)
        return nullptr;
    // getList() asks for a list by its name, so the name is first looked up by title in the
    // collection.
    for (const QString& title : {documents, tasks}) {
        std::optional<QString> name;
        for (const KelvaneListPtr& list : *lists)
            if (list->title == title)
                name = list->name;
        const auto full = fromServer<KelvaneListPtr>(
            [&](auto success, auto error) { SharePointService::getInstance().getList(*root, name, success, error); },
            _problems);
        if (!full || !*full)
            return nullptr;
        const KelvaneListPtr& list = *full;
        store().saveList(*list);
        SyncListData& sync = *list->syncData;
        // The default view chosen here is the one replayWithARefresh() reads again through
        // syncView. Attachments are downloaded for the library alone, whose files
        // documentDifferences() expects in the download cache.
        sync.syncMode = SyncModeEnum::Background;
        sync.syncView = list->defaultView()->name;
        sync.downloadAttachments = list->isLibrary();
        store().saveListSettings(*list);
    }
    return *root;
}

void Scenario::deleteSecondSite()
{
    // Tests call this whether or not there is a second site, so having none is no problem.
    if (!_second)
        return;
    try {
        store().deleteSite(*_second);
    } catch (const std::exception& failure) {
        _problems << QString::fromUtf8(failure.what());
    }
    // Forgotten even if the delete threw; the failure stays among the problems.
    _second.reset();
}

QStringList Scenario::secondSiteDifferences()
{
    if (!_second)
        return {u"no second site stored"_s};
    KelvaneWebPtr root;
    try {
        root = store().getRootWeb(_second);
    } catch (const std::exception& failure) {
        return {QString::fromUtf8(failure.what())};
    }
    if (!root)
        return {u"the second site has no root web"_s};
    // Both sites have the same address, so a lookup that went by address alone would return the
    // first one's web. The row ids tell them apart.
    if (!root->site || root->site->rowId != _second->rowId || (_root && root->rowId == _root->rowId))
        return {u"the second site's root web is the first one's"_s};
    QStringList found;
    for (const QString& title : {documents, tasks}) {
        if (!storedList(title, root)) {
            found << u"the second site does not store %1"_s.arg(title);
            continue;
        }
        const QSet<QString> stored = storedIds(title, root);
        const QSet<QString> served = serverIds(title);
        // The ids are compared, while the message gives the counts: stored {1, 2} against served
        // {1, 3} reads as 2 against 2.
        if (stored != served)
            found << u"the second site stores %1 items of %2, the server has %3"_s.arg(stored.size())
                         .arg(title)
                         .arg(served.size());
    }
    return found;
}

bool Scenario::reopen(const std::optional<QString>& password)
{
    // The restarted engine does not know the listener of the run before. _queued is left alone, so
    // changes made before the restart can still be checked.
    listen();
    try {
        store().initialize(password);
        const std::optional<KelvaneSites> sites = store().getSiteCollection();
        if (!sites || sites->isEmpty()) {
            _problems << u"no site stored"_s;
            return false;
        }
        _site = sites->first();
        // The sites are told apart by user name, not by their order. first() above only makes sure
        // that _site is set if no other account than the second one is found.
        for (const KelvaneSitePtr& site : *sites) {
            if (site->userName == u"ben"_s)
                _second = secondAccount ? site : nullptr;
            else
                _site = site;
        }
        _root = store().getRootWeb(_site);
    } catch (const std::exception& failure) {
        _problems << QString::fromUtf8(failure.what());
        return false;
    }
    if (!_root)
        _problems << u"no root web stored"_s;
    return _root != nullptr;
}

void Scenario::run()
{
    // Has to come first: editOffline() looks up tasks 1 and 2 in the store and queues nothing for
    // a task it does not find.
    firstSynchronisation();
    editOffline();
    changeOnServer();
    replay();
}

// Holds a send on its way, refreshes the same list meanwhile, lets the send go on and then
// synchronises once more. With a server object the server holds the request; without one the
// method sees from PendingSends that a change is being sent.
void Scenario::replayWithARefresh()
{
    if (_server)
        _server->faults().add({.kind = standin::FaultKind::Hold, .operation = heldOperation});
    const auto held = [&] { return _server ? _server->faults().hanging() > 0 : sending(); };
    // Taken before the run is scheduled, so that events of earlier runs do not count as its end.
    const qsizetype seen = _events.size();
    engine().scheduleSync();
    _clock.advance(std::chrono::seconds(GlobalSettingsManager::getInstance().getGlobalSettings().syncIdleTime));
    // Small steps of the clock alternate with the handling of events, so timers and network both
    // move on. The wait also ends if the run finishes without a send being held, and then there is
    // no refresh.
    if (!waitUntil([&] {
            _clock.advance(1ms);
            return held() || _events.size() > seen;
        }))
        _problems << u"the replay neither sent a change nor ended"_s;
    if (held()) {
        const KelvaneListPtr list = storedList(tasks);
        auto refresh = std::make_shared<DataManagerContext>();
        refresh->setForceOnline(true);
        refresh->setForceSyncList(true);
        // Set by success and by failure: the refresh has to end, however it ends. If the list is
        // not stored no refresh starts, this stays false and the wait adds its problem.
        bool refreshed = false;
        DataManager reader;
        if (list)
            reader.getItemCollection(
                list, [&](const std::optional<KelvaneItems>&) { refreshed = true; },
                [&](const DataManagerError&) { refreshed = true; }, list->getView(*list->syncData->syncView), nullptr,
                std::nullopt, refresh);
        if (!waitUntil([&] {
                _clock.advance(1ms);
                return refreshed;
            }))
            _problems << u"the refresh during the replay did not end"_s;
    }
    if (_server)
        _server->faults().releaseHangs();
    // Else the held send ends when it has been idle too long, in steps that a request going on outlives.
    else if (!waitUntil([&] {
                 _clock.advance(10ms);
                 return !sending();
             }))
        _problems << u"the send held during the refresh did not end"_s;
    synchronise();
}

// Whether one of the queued changes is being sent at this moment. False if the task list is not
// stored.
bool Scenario::sending()
{
    const KelvaneListPtr list = storedList(tasks);
    return list && std::ranges::any_of(_queued, [&](const QueuedChange& change) {
               return PendingSends::instance().contains(*list, change.uniqueId);
           });
}

QString Scenario::synchronise()
{
    // Compared with the store after the run to find items that it removed wrongly. With 1, 2, 3, 4
    // before and 1, 2, 5 after, 3 and 4 are gone; if the server still has 3, only 3 is reported.
    QMap<QString, QSet<QString>> before;
    for (const QString& title : {documents, tasks})
        before.insert(title, storedIds(title));

    const qsizetype seen = _events.size();
    // The first event after the run was scheduled decides; later ones are ignored.
    const auto outcome = [&] { return _events.size() > seen ? _events.at(seen) : QString(); };
    engine().scheduleSync();
    _clock.advance(std::chrono::seconds(GlobalSettingsManager::getInstance().getGlobalSettings().syncIdleTime));
    const bool ended = waitUntil([&] {
        if (outcome().isEmpty()) {
            // A request that the server holds ends when it has been idle too long.
            const bool held = _server && _server->faults().hanging() > 0;
            // Without the server at hand a send that it may hold goes in longer steps.
            const bool mayBeHeld = !_server && refreshDuringReplay && sending();
            // A held request ends in a single step as long as the client's limit, where steps of 1
            // ms would take a thousand for each second of it.
            _clock.advance(held            ? std::chrono::milliseconds(std::chrono::seconds(idleSeconds))
                               : mayBeHeld ? 10ms
                                           : 1ms);
        }
        return !outcome().isEmpty();
    });
    // No request may stay held into the next run.
    if (_server)
        _server->faults().releaseHangs();
    // MutationTest.cpp looks for exactly this text.
    if (!ended)
        _problems << u"a synchronisation did not end"_s;

    for (const QString& title : {documents, tasks}) {
        const QSet<QString> gone = before.value(title) - storedIds(title);
        for (const QString& id : gone& serverIds(title))
            _wronglyDeleted << u"%1 item %2 after %3"_s.arg(title, id, outcome());
    }
    // Empty if the run did not end, which settle() treats like an error.
    return outcome();
}

// Synchronises until nothing is left to do, four times at most. Runs that end in an error count
// among the four, and a list that is missing or cannot be read gives up at once.
bool Scenario::settle()
{
    for (int run = 0; run < 4; ++run) {
        if (synchronise() != SyncManager::SYNC_END)
            continue;
        bool pending = false;
        try {
            for (const QString& title : {documents, tasks}) {
                const KelvaneListPtr list = storedList(title);
                if (!list)
                    return false;
                // Work is left while a download is outstanding, a list is not fully synchronised,
                // or a queued change can still be sent or was attempted without a known end. One
                // such case in either list is enough for another run.
                pending = pending || !store().getItemsWithPendingDownload(list, true).isEmpty()
                    || list->syncData->syncState != SyncListStateEnum::FullSync;
                // Conflicts and vanished items wait for the person; the rest is the next run's.
                for (const KelvaneItemPtr& entry : store().getPendingUpdatesForList(list))
                    pending =
                        pending || canSubmit(entry->updateState) || entry->updateState == UpdateStateEnum::ATTEMPTED;
            }
        } catch (const std::exception& failure) {
            _problems << QString::fromUtf8(failure.what());
            return false;
        }
        if (!pending)
            return true;
    }
    return false;
}

void Scenario::editOffline()
{
    if (const KelvaneItemPtr task = storedItem(tasks, 1))
        queue({.kind = QueuedChange::Kind::Update, .list = tasks, .itemId = 1, .title = editedTitle}, task);
    if (const KelvaneListPtr list = storedList(tasks)) {
        auto created = std::make_shared<KelvaneItem>(std::make_shared<Attributes>(), list);
        // The list has to be stored with at least one content type.
        created->contentTypeId = list->contentTypes->first()->ID;
        queue({.kind = QueuedChange::Kind::New, .list = tasks, .title = newTitle}, created);
    }
    if (const KelvaneItemPtr task = storedItem(tasks, 2))
        queue({.kind = QueuedChange::Kind::Delete, .list = tasks, .itemId = 2}, task);
}

void Scenario::queue(QueuedChange change, const KelvaneItemPtr& item)
{
    // Read directly after the call, so the offline edit has to call back before it returns. A
    // change that failed is not recorded, and the later checks do not expect it.
    bool queued = false;
    const auto success = [&] { queued = true; };
    const auto failure = [](const DataManagerError&) {};
    DataManager manager;
    Attributes values{{u"ows_Title"_s, change.title}};
    switch (change.kind) {
    case QueuedChange::Kind::Update:
        manager.updateItem(item, {{u"ows_Title"_s, change.title}}, nullptr, success, failure, offline());
        break;
    case QueuedChange::Kind::New:
        manager.addItem(item, values, success, failure, {}, offline());
        break;
    case QueuedChange::Kind::Delete:
        manager.deleteItem(item, success, failure, offline());
        break;
    }
    if (!queued)
        return;
    // Read after the call, because editOffline() creates the new item without an id.
    change.uniqueId = item->uniqueId.value_or(QString());
    _queued.push_back(change);
    if (onQueued)
        onQueued(change);
}

void Scenario::changeOnServer()
{
    if (!_server)
        return;
    _server->withModel([](standin::SiteModel& model) {
        standin::ListModel& list = *serverList(model, tasks);
        standin::ItemRecord& changed = *list.item(3);
        changed.values[u"Title"_s] = u"Changed on the server"_s;
        // differencesOf() compares versions too, so a change made directly in the model has to
        // raise the version as well as enter the change log.
        ++changed.version;
        model.changes.add(
            {.listId = list.id, .kind = standin::ChangeKind::Update, .itemId = 3, .uniqueId = changed.uniqueId});
        // Copied before the erase, which destroys the record it comes from.
        const QString gone = list.item(4)->uniqueId;
        list.items.erase(4);
        model.changes.add({.listId = list.id, .kind = standin::ChangeKind::Delete, .itemId = 4, .uniqueId = gone});
        standin::demo::DemoWriter(model).item(list, {{u"Title"_s, u"Added on the server"_s}});

        standin::ListModel& library = *serverList(model, documents);
        // The document is found by its file name; its id is not fixed in buildSite().
        for (auto& [id, document] : library.items) {
            if (document.leafName != u"Budget.csv"_s)
                continue;
            document.content = "item,amount\ncoffee,12\ntea,7\n";
            ++document.version;
            model.changes.add({.listId = library.id,
                               .kind = standin::ChangeKind::Update,
                               .itemId = id,
                               .uniqueId = document.uniqueId});
        }
    });
}

// Without a root the first site's is used. Null means that the list is not there or that reading
// failed, and only the failure adds a problem.
KelvaneListPtr Scenario::storedList(const QString& title, const KelvaneWebPtr& root)
{
    try {
        const std::optional<KelvaneLists> lists = store().getListCollection(root ? root : _root);
        if (lists)
            for (const KelvaneListPtr& list : *lists)
                if (list->title == title)
                    return list;
    } catch (const std::exception& failure) {
        _problems << QString::fromUtf8(failure.what());
    }
    return nullptr;
}

// Collects a folder page by page and goes into each folder as it meets it, with a context of its
// own for the position there. An exception at any depth makes the whole result empty, so that part
// of a tree is not taken for all of it. A list without items gives an empty collection instead.
std::optional<KelvaneItems> Scenario::storedTree(const KelvaneListPtr& list, const KelvaneItemPtr& folder)
{
    KelvaneItems all;
    try {
        DataManagerContext context;
        // The context carries the position from page to page and turns negative after the last,
        // which is known only once a page has been read.
        do {
            const std::optional<KelvaneItems> page = store().getItemCollection(list, {}, folder, {}, context);
            if (!page)
                break;
            for (const KelvaneItemPtr& item : *page) {
                all.append(item);
                if (!item->isFolder)
                    continue;
                const std::optional<KelvaneItems> inside = storedTree(list, item);
                if (!inside)
                    return std::nullopt;
                all += *inside;
            }
        } while (context.currentPage() >= 0);
    } catch (const std::exception& failure) {
        _problems << QString::fromUtf8(failure.what());
        return std::nullopt;
    }
    return all;
}

QSet<QString> Scenario::storedIds(const QString& title, const KelvaneWebPtr& root)
{
    QSet<QString> ids;
    if (const KelvaneListPtr list = storedList(title, root))
        if (const std::optional<KelvaneItems> items = storedTree(list))
            for (const KelvaneItemPtr& item : *items)
                ids.insert(item->ID.value_or(QString()));
    return ids;
}

QSet<QString> Scenario::serverIds(const QString& title)
{
    QSet<QString> ids;
    // Without a server the set is empty, and synchronise() then finds nothing wrongly deleted.
    if (!_server)
        return ids;
    _server->withModel([&](standin::SiteModel& model) {
        for (const auto& [id, item] : serverList(model, title)->items)
            ids.insert(QString::number(id));
    });
    return ids;
}

KelvaneItemPtr Scenario::storedItem(const QString& list, int id)
{
    const KelvaneListPtr stored = storedList(list);
    if (!stored)
        return nullptr;
    if (const std::optional<KelvaneItems> items = storedTree(stored))
        for (const KelvaneItemPtr& item : *items)
            if (item->ID == QString::number(id)) {
                // Callers hand on the item alone, so it has to lead back to its list.
                item->setList(stored);
                return item;
            }
    return nullptr;
}

QStringList Scenario::differences()
{
    QStringList found;
    for (const QString& title : {documents, tasks})
        found += differencesOf(title);
    return found;
}

QStringList Scenario::differencesOf(const QString& title)
{
    const KelvaneListPtr list = storedList(title);
    if (!list)
        return {title + u" is not stored"_s};
    const std::optional<KelvaneItems> stored = storedTree(list);
    if (!stored)
        return {title + u" cannot be read"_s};

    // What is compared of an item, with the version as text on both sides.
    struct Row
    {
        QString name;
        QString version;
    };
    QMap<QString, Row> served;
    _server->withModel([&](standin::SiteModel& model) {
        const standin::ListModel& served_list = *serverList(model, title);
        for (const auto& [id, item] : served_list.items)
            served.insert(QString::number(id), {serverName(served_list, item), QString::number(item.version)});
    });

    QStringList found;
    for (const KelvaneItemPtr& item : *stored) {
        const QString id = item->ID.value_or(QString());
        const Row mine{storedName(*list, *item), item->hiddenVersion().value_or(QString())};
        if (!served.contains(id)) {
            found << u"%1 item %2 \"%3\" is stored but not on the server"_s.arg(title, id, mine.name);
            continue;
        }
        // Taken out of the map, so what is left at the end is missing from the store. An item
        // stored twice finds no entry the second time and is reported as not on the server.
        const Row theirs = served.take(id);
        // File names are kept in lower case.
        const auto nameCase = list->isLibrary() ? Qt::CaseInsensitive : Qt::CaseSensitive;
        if (mine.name.compare(theirs.name, nameCase) != 0 || mine.version != theirs.version)
            found << u"%1 item %2 is stored as \"%3\" version %4, the server has \"%5\" version %6"_s.arg(
                title, id, mine.name, mine.version, theirs.name, theirs.version);
    }
    for (auto missing = served.cbegin(); missing != served.cend(); ++missing)
        found << u"%1 item %2 \"%3\" is on the server but not stored"_s.arg(title, missing.key(), missing->name);
    if (list->isLibrary())
        found += documentDifferences(list, *stored);
    return found;
}

QStringList Scenario::documentDifferences(const KelvaneListPtr& list, const KelvaneItems& stored)
{
    QMap<QString, QByteArray> contents;
    // The contents are copied out first, so that the downloads below run outside withModel().
    _server->withModel([&](standin::SiteModel& model) {
        for (const auto& [id, item] : serverList(model, list->title.value_or(QString()))->items)
            contents.insert(QString::number(id), item.content);
    });
    QStringList found;
    auto cached = std::make_shared<DataManagerContext>();
    cached->setSynchronizing(true);
    DataManager manager;
    for (const KelvaneItemPtr& item : stored) {
        if (item->isFolder)
            continue;
        item->setList(list);
        std::optional<QString> path;
        // Asks for the file without waiting: the path is set only if success is called before
        // download() returns. An operation that comes back is cancelled, so a missing file is not
        // fetched now and is reported instead.
        const AsyncOperationPtr download = manager.download(
            item, [&](const std::optional<QString>& file) { path = file.value_or(QString()); }, [](auto&&) {}, {}, {},
            false, false, cached);
        if (download)
            download->cancel();
        QFile file(path.value_or(QString()));
        if (!path || !file.open(QIODevice::ReadOnly)) {
            found << u"document %1 is not in the download cache"_s.arg(storedName(*list, *item));
            continue;
        }
        if (file.readAll() != contents.value(item->ID.value_or(QString())))
            found << u"document %1 in the download cache differs from the server's"_s.arg(storedName(*list, *item));
    }
    return found;
}

// Checks both ends of a replay: first that each change has its effect on the server, then that the
// queue holds nothing more. lostChanges() asks less, as there a change may still wait in the
// queue.
QStringList Scenario::unsentChanges()
{
    QStringList found;
    _server->withModel([&](standin::SiteModel& model) {
        for (const QueuedChange& change : _queued) {
            standin::ListModel& list = *serverList(model, change.list);
            switch (change.kind) {
            case QueuedChange::Kind::Update: {
                const standin::ItemRecord* item = list.item(change.itemId);
                if (!item || item->values.value(u"Title"_s) != change.title)
                    found << u"the edit of item %1 did not reach the server"_s.arg(change.itemId);
                break;
            }
            case QueuedChange::Kind::New: {
                // Counted and not just looked for: 0 copies means the item was lost, 2 that it was
                // sent twice.
                const auto copies = std::ranges::count_if(list.items, [&](const auto& entry) {
                    return entry.second.values.value(u"Title"_s) == change.title;
                });
                if (copies != 1)
                    found << u"the new item \"%1\" is on the server %2 times"_s.arg(change.title).arg(copies);
                break;
            }
            case QueuedChange::Kind::Delete:
                if (list.item(change.itemId))
                    found << u"the delete of item %1 did not reach the server"_s.arg(change.itemId);
                break;
            }
        }
    });
    // Runs after the withModel() call above has returned, since serverIds() makes such a call
    // itself.
    for (const QString& title : {documents, tasks}) {
        try {
            const KelvaneListPtr list = storedList(title);
            if (!list) {
                found << title + u" is not stored"_s;
                continue;
            }
            for (const KelvaneItemPtr& entry : store().getPendingUpdatesForList(list)) {
                // A delete of an item that is gone from the server stays to say so; what it asked for has happened.
                const auto change = std::ranges::find_if(_queued, [&](const QueuedChange& queued) {
                    return queued.uniqueId.compare(entry->uniqueId.value_or(QString()), Qt::CaseInsensitive) == 0;
                });
                const bool deleteDone = change != _queued.end() && change->kind == QueuedChange::Kind::Delete
                    && entry->updateState == UpdateStateEnum::DELETED
                    && !serverIds(title).contains(QString::number(change->itemId));
                if (deleteDone)
                    continue;
                found << u"the change of %1 stays queued in state %2: %3"_s.arg(entry->uniqueId.value_or(QString()))
                             .arg(int(entry->updateState))
                             .arg(entry->updateMessage.value_or(QString()));
            }
        } catch (const std::exception& failure) {
            found << QString::fromUtf8(failure.what());
        }
    }
    return found;
}

QStringList Scenario::lostChanges()
{
    QStringList found;
    for (const QueuedChange& change : _queued) {
        try {
            // A change that is still queued is not lost, whatever the server has. Only one that
            // left the queue is looked for there.
            if (store().getPendingUpdate(storedList(change.list), change.uniqueId))
                continue;
        } catch (const std::exception& failure) {
            // If the queue cannot be read the failure itself is the finding, and the server is not
            // asked about this change.
            found << QString::fromUtf8(failure.what());
            continue;
        }
        if (!onServer(change))
            found << u"the queued change of %1 (%2) is neither queued nor on the server"_s.arg(change.uniqueId,
                                                                                               change.title);
    }
    return found;
}

// Changes whose effect the server already shows while their entry is still in the queue. The
// result holds unique ids alone, so failures go to _problems.
QStringList Scenario::queuedAndOnTheServer()
{
    QStringList found;
    for (const QueuedChange& change : _queued) {
        try {
            if (store().getPendingUpdate(storedList(change.list), change.uniqueId) && onServer(change))
                found << change.uniqueId;
        } catch (const std::exception& failure) {
            _problems << QString::fromUtf8(failure.what());
        }
    }
    return found;
}

// Judges by the effect, not by who caused it: a deleted item counts as soon as it is absent, a new
// one as soon as its title exists. Without a server the answer is no.
bool Scenario::onServer(const QueuedChange& change)
{
    return _server && _server->withModel([&](standin::SiteModel& model) {
        standin::ListModel& list = *serverList(model, change.list);
        switch (change.kind) {
        case QueuedChange::Kind::Update:
            return list.item(change.itemId) && list.item(change.itemId)->values.value(u"Title"_s) == change.title;
        case QueuedChange::Kind::New:
            return std::ranges::any_of(
                list.items, [&](const auto& entry) { return entry.second.values.value(u"Title"_s) == change.title; });
        case QueuedChange::Kind::Delete:
            return list.item(change.itemId) == nullptr;
        }
        return false;
    });
}

// Runs the given function just before the first queued change of this kind is taken from the
// queue, while its send is still registered.
void Scenario::beforeUnqueueing(QueuedChange::Kind kind, std::function<void()> then)
{
    const auto change = std::ranges::find(_queued, kind, &QueuedChange::kind);
    const KelvaneListPtr list = change == _queued.end() ? nullptr : storedList(change->list);
    if (!list) {
        _problems << u"no queued change of that kind to wait for"_s;
        return;
    }
    // Resolved now: the store is not to be read from inside one of its writes.
    setSqlWriteHook([list, uniqueId = change->uniqueId, then = std::move(then)](const char* sql) {
        // The start of the statement does not tell whose entry goes, so the change also has to be
        // among the sends under way. The function runs at each matching write until the hook is
        // replaced or the scenario ends.
        if (QByteArray(sql).startsWith("DELETE FROM ItemUpdates") && PendingSends::instance().contains(*list, uniqueId))
            then();
    });
    _hooked = true;
}

} // namespace kelvane::faults
