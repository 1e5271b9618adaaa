#pragma once

#include "data/IDataManager.h"

#include <QObject>

namespace kelvane {

/// The data manager: serves every screen from the store or the server, writes items, keeps the offline queue and the
/// download cache. It holds no state but its pending delayed refreshes, so instances live side by side: the shell
/// makes one, and every synchronisation job one of its own.
///
/// The operations live in small units, one a subject: the frame with sites and settings, the reads, the item writes
/// and operations, the documents and local files, users, groups and the offline queue.
class DataManager final : public QObject, public IDataManager
{
    Q_OBJECT

public:
    /// Milliseconds between a read served from the store and the server refresh that follows it.
    static constexpr int TIMER_DELAY = 3000;

    explicit DataManager(QObject* parent = nullptr);
    ~DataManager() override;

    // The encrypted store. These may throw the store's failure.
    bool dataStorageExists() const;
    bool dataStoragePasswordProtected() const;
    void dataStorageInitialize(const std::optional<QString>& password);
    bool dataStorageTestPassword(const std::optional<QString>& password) const;
    void dataStorageChangePassword(const std::optional<QString>& password, const Callback<>& done);
    /// Removes the copy of the file from another version folder of the item, after a new version was downloaded.
    void deleteOldDownloads(const KelvaneItemPtr& item, const QString& fileName);

    // IDataManager
    void getRootWeb(const KelvaneSitePtr& site, Callback<const KelvaneWebPtr&> success, ErrorCallback error,
                    DataManagerContextPtr context = {}) override;
    void getList(const KelvaneWebPtr& web, const QString& listName, Callback<const KelvaneListPtr&> success,
                 ErrorCallback error, DataManagerContextPtr context = {}) override;
    void resetCacheList(const KelvaneListPtr& list, DataManagerContextPtr context = {}) override;
    void getWebCollection(const KelvaneWebPtr& web, Callback<const KelvaneWebs&> success, ErrorCallback error,
                          DataManagerContextPtr context = {}) override;
    void getListCollection(const KelvaneWebPtr& web, Callback<const KelvaneLists&> success, ErrorCallback error,
                           DataManagerContextPtr context = {}) override;
    void getSiteCollection(Callback<const std::optional<KelvaneSites>&> success, ErrorCallback error,
                           DataManagerContextPtr context = {}) override;
    void getWebAndListCollection(const KelvaneWebPtr& web, Callback<const KelvaneElements&> success,
                                 ErrorCallback error, DataManagerContextPtr context = {}) override;
    void getItemCollection(const KelvaneListPtr& list, Callback<const std::optional<KelvaneItems>&> success,
                           ErrorCallback error, const KelvaneViewPtr& view = {}, const KelvaneItemPtr& folder = {},
                           const std::optional<ItemFilter>& filter = {}, DataManagerContextPtr context = {}) override;

    DataManagerErrorPtr insertSite(const KelvaneSitePtr& site, DataManagerContextPtr context = {}) override;
    DataManagerErrorPtr deleteSite(const KelvaneSitePtr& site, DataManagerContextPtr context = {}) override;
    DataManagerErrorPtr updateSite(const KelvaneSitePtr& site, DataManagerContextPtr context = {}) override;
    DataManagerErrorPtr saveListSettings(const KelvaneListPtr& list, DataManagerContextPtr context = {}) override;
    DataManagerErrorPtr saveWebSettings(const KelvaneWebPtr& web, DataManagerContextPtr context = {}) override;

    AsyncOperationPtr download(const KelvaneItemPtr& item, Callback<const std::optional<QString>&> success,
                               ErrorCallback error, Callback<qint64, qint64> progress = {},
                               const KelvaneAttachmentPtr& attachment = {}, bool isThumbnail = false,
                               bool withBigSize = false, DataManagerContextPtr context = {}) override;

    void addItem(const KelvaneItemPtr& newItem, Attributes& newAttributes, Callback<> success, ErrorCallback error,
                 const KelvaneItemPtr& folder = {}, DataManagerContextPtr context = {}) override;
    void updateItem(const KelvaneItemPtr& item, const Attributes& newAttributes, const KelvaneItemPtr& folder,
                    Callback<> success, ErrorCallback error, DataManagerContextPtr context = {}) override;
    void deleteItem(const KelvaneItemPtr& item, Callback<> success, ErrorCallback error,
                    DataManagerContextPtr context = {}) override;
    void checkIn(const KelvaneItemPtr& item, const QString& comment, Callback<bool> success, ErrorCallback error,
                 DataManagerContextPtr context = {}) override;
    void checkOut(const KelvaneItemPtr& item, Callback<bool> success, ErrorCallback error,
                  DataManagerContextPtr context = {}) override;
    void undoCheckOut(const KelvaneItemPtr& item, Callback<bool> success, ErrorCallback error,
                      DataManagerContextPtr context = {}) override;
    void approveItem(const KelvaneItemPtr& item, const QString& comment, Callback<> success, ErrorCallback error,
                     DataManagerContextPtr context = {}) override;
    void rejectItem(const KelvaneItemPtr& item, const QString& comment, Callback<> success, ErrorCallback error,
                    DataManagerContextPtr context = {}) override;
    void pendingItem(const KelvaneItemPtr& item, const QString& comment, Callback<> success, ErrorCallback error,
                     DataManagerContextPtr context = {}) override;

    QFileInfoList getLocalFileItems(const std::optional<QString>& subFolder = {}) override;

    void getUserCollectionFromWeb(const KelvaneWebPtr& web, Callback<const KelvaneUsers&> success, ErrorCallback error,
                                  DataManagerContextPtr context = {}) override;
    void getUserCollectionFromSite(const KelvaneWebPtr& web, Callback<const KelvaneUsers&> success, ErrorCallback error,
                                   DataManagerContextPtr context = {}) override;
    void getUserCollectionInGroup(const KelvaneWebPtr& web, const std::shared_ptr<KelvaneGroup>& group,
                                  Callback<const KelvaneUsers&> success, ErrorCallback error,
                                  DataManagerContextPtr context = {}) override;
    void getAllUserCollection(const KelvaneWebPtr& web, Callback<const KelvaneUsers&> success, ErrorCallback error,
                              DataManagerContextPtr context = {}) override;
    void getGroupCollectionFromWeb(const KelvaneWebPtr& web, Callback<const KelvaneGroups&> success,
                                   ErrorCallback error, DataManagerContextPtr context = {}) override;
    void getAllGroupCollection(const KelvaneWebPtr& web, Callback<const KelvaneGroups&> success, ErrorCallback error,
                               DataManagerContextPtr context = {}) override;

    void copyToLocalfiles(const QString& path, Callback<const QString&> success = {},
                          Callback<qint64, qint64> progress = {}, ErrorCallback error = {},
                          const std::optional<QString>& destSubFolder = {}) override;
    void forceItemUpdate(const KelvaneListPtr& list, const QString& uniqueId, Callback<> success,
                         Callback<const std::variant<QString, DataManagerError>&> error, bool ignoreConflicts = false,
                         bool forceSyncList = false) override;
    void discardPendingItem(const KelvaneItemPtr& item) override;

private:
    // The server steps of the reads; also what the delayed refreshes call, without callbacks.
    void getRootWebOnline(const KelvaneSitePtr& site, const DataManagerContextPtr& context,
                          Callback<const KelvaneWebPtr&> success, ErrorCallback error);
    void getWebCollectionOnline(const KelvaneWebPtr& web, const DataManagerContextPtr& context,
                                Callback<const KelvaneWebs&> success, ErrorCallback error);
    void getListCollectionOnline(const KelvaneWebPtr& web, const DataManagerContextPtr& context,
                                 Callback<const KelvaneLists&> success, ErrorCallback error);
    void getWebAndListCollectionOnline(const KelvaneWebPtr& web, const DataManagerContextPtr& context,
                                       Callback<const KelvaneElements&> success, ErrorCallback error);
    void getListOnline(const KelvaneWebPtr& web, const QString& listName, const DataManagerContextPtr& context,
                       Callback<const KelvaneListPtr&> success, ErrorCallback error);
    void getItemCollectionOnline(const KelvaneListPtr& list, const KelvaneViewPtr& view, const KelvaneItemPtr& folder,
                                 const std::optional<ItemFilter>& filter, const DataManagerContextPtr& context,
                                 Callback<const std::optional<KelvaneItems>&> success, ErrorCallback error);
    /// Steps 2 and 3 of an item read: the store's page, or the server's.
    void getItemCollectionStored(const KelvaneListPtr& list, const KelvaneViewPtr& view, const KelvaneItemPtr& folder,
                                 const std::optional<ItemFilter>& filter, const DataManagerContextPtr& context,
                                 bool synchronized, Callback<const std::optional<KelvaneItems>&> success,
                                 ErrorCallback error);
    /// Runs the server step `delay` after a store answer, replacing the one pending for the same operation.
    void scheduleRefresh(const QString& operation, Callback<> refresh);
};

} // namespace kelvane
