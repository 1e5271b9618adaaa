#include "data/DataManager.h"

#include "data/DataManagerSupport.h"
#include "data/DelayedOperations.h"
#include "data/SignInForgetting.h"
#include "data/sync/SyncManager.h"
#include "store/DataAdapter.h"

#include <QCoreApplication>
#include <QDir>

// The frame: the store's file and password, the stored sites and the settings of webs and lists.

namespace kelvane {

using namespace datamanager;

namespace {

/// Whether any stored list is kept in background synchronisation, searched site by site and web by web.
bool hasBackgroundList(DataAdapter& store)
{
    DataManagerContext synchronizing;
    synchronizing.setSynchronizing(true);
    const auto sites = store.getSiteCollection();
    if (!sites)
        return false;
    QList<KelvaneWebPtr> webs;
    for (const auto& site : *sites)
        if (auto root = store.getRootWeb(site))
            webs.append(root);
    while (!webs.isEmpty()) {
        const auto web = webs.takeLast();
        if (const auto lists = store.getListCollection(web, &synchronizing); lists && !lists->isEmpty())
            return true;
        if (const auto children = store.getWebCollection(web))
            webs.append(*children);
    }
    return false;
}

} // namespace

DataManager::DataManager(QObject* parent)
    : QObject(parent)
{}

DataManager::~DataManager()
{
    DelayedOperations::instance().clearTimersForTarget(this);
}

bool DataManager::dataStorageExists() const
{
    return DataAdapter::getInstance().storageExists();
}

bool DataManager::dataStoragePasswordProtected() const
{
    return DataAdapter::getInstance().storageRequiresPassword();
}

void DataManager::dataStorageInitialize(const std::optional<QString>& password)
{
    auto& store = DataAdapter::getInstance();
    store.initialize(password);
    // Nothing else starts the engine at start-up; lists kept in the background would wait for the first download.
    if (hasBackgroundList(store))
        SyncManager::getInstance().scheduleSync();
}

bool DataManager::dataStorageTestPassword(const std::optional<QString>& password) const
{
    return DataAdapter::getInstance().storageTestPassword(password);
}

void DataManager::dataStorageChangePassword(const std::optional<QString>& password, const Callback<>& done)
{
    DataAdapter::getInstance().storageChangePassword(password, done);
}

void DataManager::getSiteCollection(Callback<const std::optional<KelvaneSites>&> success, ErrorCallback error,
                                    DataManagerContextPtr context)
{
    success = orDebug(std::move(success), "getSiteCollection");
    error = orDebug(std::move(error), "getSiteCollection");
    context = orNew(std::move(context));

    std::optional<KelvaneSites> sites;
    if (!attempt([&] { sites = DataAdapter::getInstance().getSiteCollection(context.get()); }, error))
        return;
    if (sites && sites->isEmpty())
        sites.reset();
    success(sites);
}

DataManagerErrorPtr DataManager::insertSite(const KelvaneSitePtr& site, DataManagerContextPtr context)
{
    context = orNew(std::move(context));
    return attempt([&] { DataAdapter::getInstance().insertSite(*site, context.get()); });
}

DataManagerErrorPtr DataManager::deleteSite(const KelvaneSitePtr& site, DataManagerContextPtr context)
{
    context = orNew(std::move(context));
    if (auto failure = attempt([&] { DataAdapter::getInstance().deleteSite(*site, context.get()); }))
        return failure;
    removeFolderLater(site->getLocalFolderPath());
    forgetSignIn(*site);
    return {};
}

DataManagerErrorPtr DataManager::updateSite(const KelvaneSitePtr& site, DataManagerContextPtr context)
{
    context = orNew(std::move(context));
    auto& store = DataAdapter::getInstance();

    KelvaneSitePtr stored;
    if (auto failure = attempt([&] {
            if (const auto sites = store.getSiteCollection(context.get()))
                for (const auto& candidate : *sites)
                    if (candidate->rowId == site->rowId) {
                        stored = candidate;
                        break;
                    }
        }))
        return failure;

    // A site that another screen deleted meanwhile is stored again rather than lost.
    if (!stored)
        return attempt([&] { store.insertSite(*site, context.get()); });

    if (stored->url != site->url || stored->userName != site->userName) {
        // Another address or account: nothing stored, downloaded or signed in for the old one may serve the new.
        if (auto failure = attempt([&] { store.replaceSite(*site, context.get()); }))
            return failure;
        removeFolderLater(stored->getLocalFolderPath());
        forgetSignIn(*stored);
        return {};
    }
    return attempt([&] { store.updateSite(*site, context.get()); });
}

DataManagerErrorPtr DataManager::saveListSettings(const KelvaneListPtr& list, DataManagerContextPtr context)
{
    auto& store = DataAdapter::getInstance();
    if (auto failure = attempt([&] { store.saveListSettings(*list, context.get()); }))
        return failure;
    // A list just set to background synchronisation is brought up to date without waiting for another trigger.
    bool background = list->syncData->syncMode == SyncModeEnum::Background;
    if (!background)
        attempt([&] { background = hasBackgroundList(store); });
    if (background)
        SyncManager::getInstance().scheduleSync();
    return {};
}

DataManagerErrorPtr DataManager::saveWebSettings(const KelvaneWebPtr& web, DataManagerContextPtr context)
{
    return attempt([&] { DataAdapter::getInstance().saveWebSettings(*web, context.get()); });
}

namespace datamanager {

void removeFolderLater(const QString& path)
{
    auto remove = [path] {
        QDir folder(path);
        if (folder.exists())
            folder.removeRecursively();
    };
    if (auto* application = QCoreApplication::instance())
        QMetaObject::invokeMethod(application, remove, Qt::QueuedConnection);
    else
        remove();
}

} // namespace datamanager

} // namespace kelvane
