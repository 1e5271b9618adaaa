#pragma once

#include "base/async/AsyncOperation.h"
#include "base/async/Callback.h"
#include "data/DataManagerError.h"
#include "domain/context/DataManagerContext.h"
#include "domain/records/KelvaneItem.h"
#include "domain/records/KelvaneUser.h"

#include <QFileInfoList>

namespace kelvane {

using KelvaneSites = QList<KelvaneSitePtr>;
using KelvaneWebs = QList<KelvaneWebPtr>;
using KelvaneLists = QList<KelvaneListPtr>;
using KelvaneElements = QList<KelvaneElementPtr>;
using KelvaneUsers = QList<std::shared_ptr<KelvaneUser>>;
using KelvaneGroups = QList<std::shared_ptr<KelvaneGroup>>;
/// The filter of item reads: the one key "Default" with a search text.
using ItemFilter = QMap<QString, QString>;

using ErrorCallback = Callback<const DataManagerError&>;

/// The one way to the data of the program: sites, webs, lists, pages of items, documents, item writes and
/// operations, users and groups, local files and the queue of offline changes.
///
/// Every asynchronous operation ends in exactly one call of its success or its error callback, except a download
/// cancelled through its handle and a copy whose source does not exist. Answers from the store, cached documents
/// and changes queued offline arrive before the call returns; server answers arrive later through the event loop,
/// so a caller must be ready to be entered again from inside its own call. A null callback writes its argument to the
/// debug output; a null context is a new default one. The site and settings operations are synchronous and return
/// the store's failure, or nothing.
class IDataManager
{
public:
    virtual ~IDataManager() = default;

    virtual void getRootWeb(const KelvaneSitePtr& site, Callback<const KelvaneWebPtr&> success, ErrorCallback error,
                            DataManagerContextPtr context = {}) = 0;
    /// The full definition, with fields, views and content types.
    virtual void getList(const KelvaneWebPtr& web, const QString& listName, Callback<const KelvaneListPtr&> success,
                         ErrorCallback error, DataManagerContextPtr context = {}) = 0;
    /// Forgets the list's stored items and its synchronisation state. Throws when the store fails.
    virtual void resetCacheList(const KelvaneListPtr& list, DataManagerContextPtr context = {}) = 0;
    virtual void getWebCollection(const KelvaneWebPtr& web, Callback<const KelvaneWebs&> success, ErrorCallback error,
                                  DataManagerContextPtr context = {}) = 0;
    virtual void getListCollection(const KelvaneWebPtr& web, Callback<const KelvaneLists&> success, ErrorCallback error,
                                   DataManagerContextPtr context = {}) = 0;
    /// Nothing, not an empty list, when no site is stored. Answers before it returns.
    virtual void getSiteCollection(Callback<const std::optional<KelvaneSites>&> success, ErrorCallback error,
                                   DataManagerContextPtr context = {}) = 0;
    /// The child webs, then the lists.
    virtual void getWebAndListCollection(const KelvaneWebPtr& web, Callback<const KelvaneElements&> success,
                                         ErrorCallback error, DataManagerContextPtr context = {}) = 0;
    /// One page; the context carries the position between pages.
    virtual void getItemCollection(const KelvaneListPtr& list, Callback<const std::optional<KelvaneItems>&> success,
                                   ErrorCallback error, const KelvaneViewPtr& view = {},
                                   const KelvaneItemPtr& folder = {}, const std::optional<ItemFilter>& filter = {},
                                   DataManagerContextPtr context = {}) = 0;

    /// The site receives its row id.
    virtual DataManagerErrorPtr insertSite(const KelvaneSitePtr& site, DataManagerContextPtr context = {}) = 0;
    /// Also deletes everything stored for the site and its downloaded files.
    virtual DataManagerErrorPtr deleteSite(const KelvaneSitePtr& site, DataManagerContextPtr context = {}) = 0;
    /// A new address or user name discards everything stored for the site, which then gets a new row id.
    virtual DataManagerErrorPtr updateSite(const KelvaneSitePtr& site, DataManagerContextPtr context = {}) = 0;
    virtual DataManagerErrorPtr saveListSettings(const KelvaneListPtr& list, DataManagerContextPtr context = {}) = 0;
    virtual DataManagerErrorPtr saveWebSettings(const KelvaneWebPtr& web, DataManagerContextPtr context = {}) = 0;

    /// The item's document, an attachment or a thumbnail, from the download cache or the server. Null when nothing
    /// is fetched: the success callback has then already run.
    virtual AsyncOperationPtr download(const KelvaneItemPtr& item, Callback<const std::optional<QString>&> success,
                                       ErrorCallback error, Callback<qint64, qint64> progress = {},
                                       const KelvaneAttachmentPtr& attachment = {}, bool isThumbnail = false,
                                       bool withBigSize = false, DataManagerContextPtr context = {}) = 0;

    /// Queued offline, the item and the caller's map both get the content type ("ows_ContentType" and
    /// "ows_ContentTypeId") that the queued change carries.
    virtual void addItem(const KelvaneItemPtr& newItem, Attributes& newAttributes, Callback<> success,
                         ErrorCallback error, const KelvaneItemPtr& folder = {},
                         DataManagerContextPtr context = {}) = 0;
    /// Note that the folder comes before the callbacks here.
    virtual void updateItem(const KelvaneItemPtr& item, const Attributes& newAttributes, const KelvaneItemPtr& folder,
                            Callback<> success, ErrorCallback error, DataManagerContextPtr context = {}) = 0;
    virtual void deleteItem(const KelvaneItemPtr& item, Callback<> success, ErrorCallback error,
                            DataManagerContextPtr context = {}) = 0;
    virtual void checkIn(const KelvaneItemPtr& item, const QString& comment, Callback<bool> success,
                         ErrorCallback error, DataManagerContextPtr context = {}) = 0;
    virtual void checkOut(const KelvaneItemPtr& item, Callback<bool> success, ErrorCallback error,
                          DataManagerContextPtr context = {}) = 0;
    virtual void undoCheckOut(const KelvaneItemPtr& item, Callback<bool> success, ErrorCallback error,
                              DataManagerContextPtr context = {}) = 0;
    virtual void approveItem(const KelvaneItemPtr& item, const QString& comment, Callback<> success,
                             ErrorCallback error, DataManagerContextPtr context = {}) = 0;
    virtual void rejectItem(const KelvaneItemPtr& item, const QString& comment, Callback<> success, ErrorCallback error,
                            DataManagerContextPtr context = {}) = 0;
    virtual void pendingItem(const KelvaneItemPtr& item, const QString& comment, Callback<> success,
                             ErrorCallback error, DataManagerContextPtr context = {}) = 0;

    /// The entries of the local-files folder, or of a folder below it.
    virtual QFileInfoList getLocalFileItems(const std::optional<QString>& subFolder = {}) = 0;

    virtual void getUserCollectionFromWeb(const KelvaneWebPtr& web, Callback<const KelvaneUsers&> success,
                                          ErrorCallback error, DataManagerContextPtr context = {}) = 0;
    virtual void getUserCollectionFromSite(const KelvaneWebPtr& web, Callback<const KelvaneUsers&> success,
                                           ErrorCallback error, DataManagerContextPtr context = {}) = 0;
    virtual void getUserCollectionInGroup(const KelvaneWebPtr& web, const std::shared_ptr<KelvaneGroup>& group,
                                          Callback<const KelvaneUsers&> success, ErrorCallback error,
                                          DataManagerContextPtr context = {}) = 0;
    virtual void getAllUserCollection(const KelvaneWebPtr& web, Callback<const KelvaneUsers&> success,
                                      ErrorCallback error, DataManagerContextPtr context = {}) = 0;
    virtual void getGroupCollectionFromWeb(const KelvaneWebPtr& web, Callback<const KelvaneGroups&> success,
                                           ErrorCallback error, DataManagerContextPtr context = {}) = 0;
    virtual void getAllGroupCollection(const KelvaneWebPtr& web, Callback<const KelvaneGroups&> success,
                                       ErrorCallback error, DataManagerContextPtr context = {}) = 0;

    /// Copies a file into the local files. Reports nothing through a null callback, and nothing at all when the
    /// source does not exist.
    virtual void copyToLocalfiles(const QString& path, Callback<const QString&> success = {},
                                  Callback<qint64, qint64> progress = {}, ErrorCallback error = {},
                                  const std::optional<QString>& destSubFolder = {}) = 0;
    /// Sends one queued change now. Some refusals come as a fixed text instead of an error.
    virtual void forceItemUpdate(const KelvaneListPtr& list, const QString& uniqueId, Callback<> success,
                                 Callback<const std::variant<QString, DataManagerError>&> error,
                                 bool ignoreConflicts = false, bool forceSyncList = false) = 0;
    virtual void discardPendingItem(const KelvaneItemPtr& item) = 0;
};

} // namespace kelvane
