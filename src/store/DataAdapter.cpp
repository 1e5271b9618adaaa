#include "store/DataAdapter.h"

#include "base/ApplicationScope.h"
#include "store/sql/SqlTransaction.h"
#include "store/tables/GroupsTable.h"
#include "store/tables/ItemUpdatesTable.h"
#include "store/tables/ItemsTable.h"
#include "store/tables/ListsTable.h"
#include "store/tables/SitesTable.h"
#include "store/tables/UsersTable.h"
#include "store/tables/WebsTable.h"

namespace kelvane {

DataAdapter& DataAdapter::getInstance()
{
    return ApplicationScope::current().instance<DataAdapter>();
}

DataAdapter::DataAdapter()
    : _sites(std::make_unique<SitesTable>(_file))
    , _webs(std::make_unique<WebsTable>(_file))
    , _lists(std::make_unique<ListsTable>(_file))
    , _items(std::make_unique<ItemsTable>(_file))
    , _users(std::make_unique<UsersTable>(_file))
    , _groups(std::make_unique<GroupsTable>(_file))
    , _updates(std::make_unique<ItemUpdatesTable>(_file))
{}

DataAdapter::~DataAdapter() = default;

bool DataAdapter::storageExists() const
{
    return _file.exists();
}

bool DataAdapter::storageRequiresPassword()
{
    return _file.requiresPassword();
}

bool DataAdapter::storageTestPassword(const std::optional<QString>& password)
{
    return _file.testPassword(password);
}

void DataAdapter::initialize(const std::optional<QString>& password)
{
    _file.open(password);
}

void DataAdapter::inTransaction(const std::function<void()>& writes)
{
    SqlTransaction transaction(connection());
    writes();
    transaction.commit();
}

void DataAdapter::storageChangePassword(const std::optional<QString>& newPwd, const std::function<void()>& done)
{
    _file.changePassword(newPwd);
    if (done)
        done();
}

std::optional<KelvaneSites> DataAdapter::getSiteCollection(IDataAdapterContext*)
{
    return _sites->all();
}

void DataAdapter::insertSite(KelvaneSite& site, IDataAdapterContext*)
{
    _sites->insert(site);
}

void DataAdapter::updateSite(const KelvaneSite& site, IDataAdapterContext*)
{
    _sites->update(site);
}

void DataAdapter::deleteSiteRows(const KelvaneSite& site)
{
    if (const auto root = getRootWeb(std::make_shared<KelvaneSite>(site)))
        deleteWeb(*root);
    _sites->remove(site);
}

void DataAdapter::deleteSite(const KelvaneSite& site, IDataAdapterContext*)
{
    SqlTransaction transaction(connection());
    deleteSiteRows(site);
    transaction.commit();
}

void DataAdapter::replaceSite(KelvaneSite& site, IDataAdapterContext*)
{
    SqlTransaction transaction(connection());
    deleteSiteRows(site);
    const double oldRowId = site.rowId;
    try {
        _sites->insert(site);
        transaction.commit();
    } catch (...) {
        site.rowId = oldRowId;
        throw;
    }
}

KelvaneWebPtr DataAdapter::getRootWeb(const KelvaneSitePtr& site, IDataAdapterContext*)
{
    return _webs->find(KelvaneWeb::placeholder(site), 0, std::nullopt);
}

KelvaneWebPtr DataAdapter::getWeb(const KelvaneWebPtr& parentWeb, int rowId, const std::optional<QString>& url,
                                  IDataAdapterContext*)
{
    return _webs->find(parentWeb, rowId, url);
}

void DataAdapter::saveWeb(KelvaneWeb& web, IDataAdapterContext*)
{
    _webs->save(web);
}

void DataAdapter::saveWebSettings(KelvaneWeb& web, IDataAdapterContext*)
{
    SqlTransaction transaction(connection());
    if (web.rowId <= 0) {
        // Saving finds a stored web by its address and takes its settings; the flag being set here stays.
        const bool favorite = web.isFavorite;
        _webs->save(web);
        web.isFavorite = favorite;
    }
    _webs->saveSettings(web);
    transaction.commit();
}

void DataAdapter::deleteWeb(const KelvaneWeb& web, IDataAdapterContext*)
{
    if (web.rowId <= 0)
        return;
    SqlTransaction transaction(connection());
    // A child web is built under a parent; this one need not be the caller's record.
    auto self = std::make_shared<KelvaneWeb>();
    self->rowId = web.rowId;
    self->site = web.site;
    if (const auto children = _webs->children(self))
        for (const auto& child : *children)
            deleteWeb(*child);
    _lists->removeOfWeb(web.rowId);
    _webs->remove(web);
    transaction.commit();
}

std::optional<KelvaneWebs> DataAdapter::getWebCollection(const KelvaneWebPtr& parentWeb, IDataAdapterContext*)
{
    return _webs->children(parentWeb);
}

void DataAdapter::saveWebCollection(const KelvaneWebs& webs, IDataAdapterContext*)
{
    SqlTransaction transaction(connection());
    for (const auto& web : webs)
        _webs->save(*web);
    transaction.commit();
}

KelvaneListPtr DataAdapter::getList(const KelvaneWebPtr& web, const QString& name, IDataAdapterContext*)
{
    return _lists->find(web, name);
}

KelvaneListPtr DataAdapter::getListSettings(const KelvaneWebPtr& web, const QString& name)
{
    return _lists->findSettings(web, name);
}

void DataAdapter::saveList(KelvaneList& list, IDataAdapterContext*)
{
    SqlTransaction transaction(connection());
    _lists->save(list);
    transaction.commit();
}

void DataAdapter::saveListSettings(const KelvaneList& list, IDataAdapterContext*)
{
    SqlTransaction transaction(connection());
    _lists->saveSettings(list);
    transaction.commit();
}

void DataAdapter::deleteList(const KelvaneList& list, IDataAdapterContext*)
{
    if (list.rowId <= 0)
        return;
    SqlTransaction transaction(connection());
    _items->removeOfList(list);
    _updates->removeOfList(list);
    _lists->remove(list);
    transaction.commit();
}

void DataAdapter::resetListData(KelvaneList& list, IDataAdapterContext*)
{
    if (list.rowId <= 0)
        return;
    SqlTransaction transaction(connection());
    _items->removeOfList(list);
    _updates->removeOfList(list);
    SyncListData& sync = *list.syncData;
    sync.currentChangeToken.reset();
    sync.nextChangeToken.reset();
    sync.lastPage.reset();
    sync.syncKey.reset();
    sync.syncDate.reset();
    sync.syncState = SyncListStateEnum::NoSync;
    _lists->saveSettings(list);
    transaction.commit();
}

std::optional<KelvaneLists> DataAdapter::getListCollection(const KelvaneWebPtr& web, IDataAdapterContext* context)
{
    return _lists->ofWeb(web, context && context->synchronizing());
}

void DataAdapter::saveListCollection(const KelvaneLists& lists, IDataAdapterContext*)
{
    SqlTransaction transaction(connection());
    for (const auto& list : lists)
        _lists->save(*list);
    transaction.commit();
}

std::optional<KelvaneElements> DataAdapter::getWebAndListCollection(const KelvaneWebPtr& web,
                                                                    IDataAdapterContext* context)
{
    const auto webs = getWebCollection(web, context);
    const auto lists = getListCollection(web, context);
    if (!webs && !lists)
        return std::nullopt;
    KelvaneElements elements;
    if (webs)
        for (const auto& child : *webs)
            elements.append(child);
    if (lists)
        for (const auto& list : *lists)
            elements.append(list);
    return elements;
}

} // namespace kelvane
