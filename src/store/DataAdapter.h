#pragma once

#include "domain/context/IDataAdapterContext.h"
#include "domain/enums/ServiceEnums.h"
#include "domain/records/KelvaneItem.h"
#include "domain/records/KelvaneUser.h"
#include "store/StoreFile.h"

#include <QMap>

#include <functional>
#include <memory>
#include <optional>

namespace kelvane {

class ApplicationScope;
class SitesTable;
class WebsTable;
class ListsTable;
class ItemsTable;
class UsersTable;
class GroupsTable;
class ItemUpdatesTable;

using KelvaneSites = QList<KelvaneSitePtr>;
using KelvaneWebs = QList<KelvaneWebPtr>;
using KelvaneLists = QList<KelvaneListPtr>;
using KelvaneElements = QList<KelvaneElementPtr>;
using KelvaneUsers = QList<std::shared_ptr<KelvaneUser>>;
using KelvaneGroups = QList<std::shared_ptr<KelvaneGroup>>;

/// The local store: one encrypted database file with the stored sites, the cache of webs, lists, items, users and
/// groups, the settings of webs and lists and the queue of item changes made offline.
///
/// Every operation runs synchronously and throws a StoreError when the SQL engine fails (ErrorBase for the few
/// failures of its own, named below); nothing is caught. Values always go into the SQL as bound parameters.
/// Writes of a collection, and each delete that takes rows of other tables with it, are one transaction: all or
/// nothing. Reads of a collection give nothing when no row matches, never an empty list, except the download and
/// queue reads. The context may be null; only the list and item reads look at it.
class DataAdapter
{
public:
    /// The store of the current scope; it opens nothing.
    static DataAdapter& getInstance();
    ~DataAdapter();

    // The file and its password.

    /// "Database30.sqlite3" exists in the storage folder.
    bool storageExists() const;
    bool storageRequiresPassword();
    /// A second connection opens the file with the key of that password.
    bool storageTestPassword(const std::optional<QString>& password);
    /// Opens the store, creating it and its key file when the file is missing. Called once, before any other
    /// operation. A wrong or missing password throws, and the store stays closed.
    void initialize(const std::optional<QString>& password = std::nullopt);
    /// The opening of a store that needs no password, to run on another thread, or an empty function; `initialize`
    /// takes the connection.
    std::function<void()> openingAhead() { return _file.openingAhead(); }
    /// Runs the writes as one transaction: all of them or, when one throws, none.
    void inTransaction(const std::function<void()>& writes);
    /// Encrypts the open store with the key of the new password, writes the key file, then calls `done`. An empty
    /// password turns the protection off. A failure leaves the old key and key file and is thrown.
    void storageChangePassword(const std::optional<QString>& newPwd, const std::function<void()>& done = {});

    // Sites, in their stored order.

    std::optional<KelvaneSites> getSiteCollection(IDataAdapterContext* context = nullptr);
    /// Sets the site's row id.
    void insertSite(KelvaneSite& site, IDataAdapterContext* context = nullptr);
    void updateSite(const KelvaneSite& site, IDataAdapterContext* context = nullptr);
    /// With its root web and everything stored below it; users, groups and web settings stay.
    void deleteSite(const KelvaneSite& site, IDataAdapterContext* context = nullptr);
    /// Deletes the stored site of the site's row id as `deleteSite` does and inserts the site anew with a new row
    /// id, in one transaction: for a site whose address or account changed.
    void replaceSite(KelvaneSite& site, IDataAdapterContext* context = nullptr);

    // Webs.

    KelvaneWebPtr getRootWeb(const KelvaneSitePtr& site, IDataAdapterContext* context = nullptr);
    /// By the parts given: the parent (its site and itself), a row id above 0, a non-empty address. Nothing when
    /// none is given.
    KelvaneWebPtr getWeb(const KelvaneWebPtr& parentWeb, int rowId, const std::optional<QString>& url = std::nullopt,
                         IDataAdapterContext* context = nullptr);
    /// Keeps the stored row id, order and favourite flag of the same web; a new web gets a row id. A web with the
    /// address of another stored web of its site takes that one's place.
    void saveWeb(KelvaneWeb& web, IDataAdapterContext* context = nullptr);
    /// Writes the order and favourite flag; a web without a row id is saved first and keeps its favourite flag.
    void saveWebSettings(KelvaneWeb& web, IDataAdapterContext* context = nullptr);
    /// With its child webs, depth first, and their lists, list settings, items and queued changes.
    void deleteWeb(const KelvaneWeb& web, IDataAdapterContext* context = nullptr);
    /// The child webs, by title.
    std::optional<KelvaneWebs> getWebCollection(const KelvaneWebPtr& parentWeb, IDataAdapterContext* context = nullptr);
    void saveWebCollection(const KelvaneWebs& webs, IDataAdapterContext* context = nullptr);

    // Lists.

    KelvaneListPtr getList(const KelvaneWebPtr& web, const QString& name, IDataAdapterContext* context = nullptr);
    /// The stored list's row id, order and settings alone, without its definition, or null: enough to write its
    /// settings back with saveListSettings, at a fraction of getList's cost.
    KelvaneListPtr getListSettings(const KelvaneWebPtr& web, const QString& name);
    /// A stored list keeps its stored definition unless this one is fully loaded; a new list gets a row id and a
    /// settings row. A list with the name of another stored list of its site takes that one's place.
    void saveList(KelvaneList& list, IDataAdapterContext* context = nullptr);
    /// Also clears the download marks of the list's items unless it is synchronised in the background.
    void saveListSettings(const KelvaneList& list, IDataAdapterContext* context = nullptr);
    void deleteList(const KelvaneList& list, IDataAdapterContext* context = nullptr);
    /// Drops the list's items and queued changes and its synchronisation state; its definition stays.
    void resetListData(KelvaneList& list, IDataAdapterContext* context = nullptr);
    /// By order, then title; with a synchronising context only the lists kept in the background.
    std::optional<KelvaneLists> getListCollection(const KelvaneWebPtr& web, IDataAdapterContext* context = nullptr);
    void saveListCollection(const KelvaneLists& lists, IDataAdapterContext* context = nullptr);
    /// The child webs, then the lists.
    std::optional<KelvaneElements> getWebAndListCollection(const KelvaneWebPtr& web,
                                                           IDataAdapterContext* context = nullptr);

    // Items.

    /// All of one list. A stored item loses its row and gets a new one.
    void saveItemCollection(const KelvaneItems& items, IDataAdapterContext* context = nullptr);
    /// The items of the list with these server ids.
    void deleteItemCollection(const QStringList& elementIds, const KelvaneList& list,
                              IDataAdapterContext* context = nullptr);
    void deleteItemsInList(const KelvaneList& list, IDataAdapterContext* context = nullptr);
    /// The next page after `context.currentPage`, folders first, in the view's order (else the sync view's, else
    /// the default view's), inside the folder (else the list's root folder), whose titles contain the filter's
    /// "Default" text. Moves `currentPage` on, or to -1 after the last page; nothing and no move when no row
    /// matches.
    std::optional<KelvaneItems> getItemCollection(const KelvaneListPtr& list, const KelvaneViewPtr& view,
                                                  const KelvaneItemPtr& folder, const QMap<QString, QString>& filter,
                                                  IDataAdapterContext& context);
    /// Marked 1, or with `includeFailed` also -1.
    KelvaneItems getItemsWithPendingDownload(const KelvaneListPtr& list, bool includeFailed = false);
    /// Whether getItemsWithPendingDownload would return any item, without reading them.
    bool hasItemsWithPendingDownload(const KelvaneListPtr& list, bool includeFailed = false);
    void updateItemPendingDownload(const KelvaneItem& item, int state);
    /// In every list.
    void resetAllItemPendingDownload(int fromState, int toState);

    // Users and groups: an Web, Site or All lookup of a web. Another scope throws an ErrorBase.

    std::optional<KelvaneUsers> getUserCollection(const KelvaneWeb& web, UsersAndGroupsScopeEnum scope,
                                                  IDataAdapterContext* context = nullptr);
    /// The users last listed under the group's name, of any web.
    std::optional<KelvaneUsers> getUserCollectionInGroup(const KelvaneWeb& web, const KelvaneGroup& group,
                                                         IDataAdapterContext* context = nullptr);
    /// Scope and group are not used: the records carry their flags and group name.
    void saveUserCollection(const KelvaneWeb& web, UsersAndGroupsScopeEnum scope, const KelvaneGroup* group,
                            const KelvaneUsers& users, IDataAdapterContext* context = nullptr);
    void deleteUser(const KelvaneUser& user, IDataAdapterContext* context = nullptr);
    void deleteUserCollection(const KelvaneUsers& users, IDataAdapterContext* context = nullptr);
    std::optional<KelvaneGroups> getGroupCollection(const KelvaneWeb& web, UsersAndGroupsScopeEnum scope,
                                                    IDataAdapterContext* context = nullptr);
    void saveGroupCollection(const KelvaneWeb& web, UsersAndGroupsScopeEnum scope, const KelvaneGroups& groups,
                             IDataAdapterContext* context = nullptr);
    void deleteGroup(const KelvaneGroup& group, IDataAdapterContext* context = nullptr);

    // The offline queue: one entry per item of a site, guarded by its attempt counter. The list names the site.

    /// Replaces the item's entry. A new item gets the unique id "+" and a new identifier; an update or delete of an
    /// item that the store does not hold throws ErrorBase ItemNotSynchronized and writes nothing. Stamps the time.
    void saveItemUpdate(KelvaneItem& item, const AttributesPtr& attributes, IDataAdapterContext* context = nullptr);
    /// Oldest first; at the same time new items, then deletes, then updates.
    KelvaneItems getPendingUpdatesForList(const KelvaneListPtr& list);
    /// By the exact unique id, under any list of the list's site.
    KelvaneItemPtr getPendingUpdate(const KelvaneListPtr& list, const QString& uniqueId);
    /// True when the entry of the exact unique id had that attempt and is gone.
    bool deleteItemUpdate(const KelvaneListPtr& list, const QString& uniqueId, int updateAttempt);
    /// True when the entry of the unique id, in any case, had the old attempt and changed. A null message keeps the
    /// stored one; a new attempt of -1 keeps the stored one. A change token is kept only by an entry without one.
    bool updatePendingItemState(const KelvaneListPtr& list, const QString& uniqueId, int oldUpdateAttempt,
                                UpdateStateEnum updateState, const std::optional<QString>& updateMessage = std::nullopt,
                                int newUpdateAttempt = -1, const std::optional<QString>& changeToken = std::nullopt);

private:
    friend class ApplicationScope;
    DataAdapter();

    SqlConnection& connection() { return _file.connection(); }
    void deleteSiteRows(const KelvaneSite& site);

    StoreFile _file;
    std::unique_ptr<SitesTable> _sites;
    std::unique_ptr<WebsTable> _webs;
    std::unique_ptr<ListsTable> _lists;
    std::unique_ptr<ItemsTable> _items;
    std::unique_ptr<UsersTable> _users;
    std::unique_ptr<GroupsTable> _groups;
    std::unique_ptr<ItemUpdatesTable> _updates;
};

} // namespace kelvane
