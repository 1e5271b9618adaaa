#pragma once

#include "base/async/AsyncOperation.h"
#include "base/async/Callback.h"
#include "domain/contenttypes/KelvaneContentType.h"
#include "domain/context/ISharePointServiceContext.h"
#include "domain/enums/ServiceEnums.h"
#include "domain/records/KelvaneItem.h"
#include "domain/records/KelvaneList.h"
#include "domain/records/KelvaneSite.h"
#include "domain/records/KelvaneUser.h"
#include "domain/records/KelvaneView.h"
#include "domain/records/KelvaneWeb.h"
#include "sharepoint/errors/RemoteServiceError.h"

#include <QList>
#include <QMap>
#include <QPair>
#include <QString>

#include <memory>
#include <optional>

namespace kelvane {

class ApplicationScope;
class SoapCore;
struct SoapCall;
/// One page of a list's changes since a change token; defined beside the reader that makes it.
struct SyncChanges;

/// What an item write sends: "ows_" keys with their value texts, in the order in which they are to be sent, and
/// "_DocumentPath" for the local file of a library document.
using KelvaneItemValues = QList<QPair<QString, QString>>;
/// What an item read is narrowed by: the one key "Default" with a search text.
using KelvaneItemFilter = QMap<QString, QString>;

using ServiceContextPtr = std::shared_ptr<ISharePointServiceContext>;
using ServiceError = Callback<const RemoteServiceError&>;

/// The client of a site's SOAP web services, and of its documents over plain GET and PUT.
///
/// Every operation ends in exactly one call of its success or its error callback, later, from the event loop; none
/// is made after its transfer was cancelled. A `FormBase` site signs in before its first call and again after its
/// session was found to have ended. A context that an operation needs and is not given counts as a fresh one.
class SharePointService
{
public:
    /// The one service of the current scope.
    static SharePointService& getInstance();
    ~SharePointService();
    Q_DISABLE_COPY_MOVE(SharePointService)

    // Webs and lists

    void getRootWeb(const KelvaneSitePtr& site, Callback<KelvaneWebPtr> success, ServiceError error,
                    ServiceContextPtr context = {});
    /// An absent or empty webUrl asks for the web itself.
    void getWeb(const KelvaneWebPtr& web, const std::optional<QString>& webUrl, Callback<KelvaneWebPtr> success,
                ServiceError error, ServiceContextPtr context = {});
    void getWebCollection(const KelvaneWebPtr& web, Callback<QList<KelvaneWebPtr>> success, ServiceError error,
                          ServiceContextPtr context = {});
    /// Hidden lists only when the context asks for them; `order` counts the lists delivered from 1.
    void getListCollection(const KelvaneWebPtr& web, Callback<QList<KelvaneListPtr>> success, ServiceError error,
                           ServiceContextPtr context = {});
    /// The list with its fields, its visible views and its content types.
    void getList(const KelvaneWebPtr& web, const std::optional<QString>& listName, Callback<KelvaneListPtr> success,
                 ServiceError error, ServiceContextPtr context = {});

    // Items

    /// One page of items, folders first. The context's position is read before the call and replaced after it.
    /// Without a view the list's default view is used.
    void getItemCollection(const KelvaneListPtr& list, Callback<KelvaneItems> success, ServiceError error,
                           const KelvaneViewPtr& view = {}, const KelvaneItemPtr& folder = {},
                           const std::optional<KelvaneItemFilter>& filter = {}, ServiceContextPtr context = {});
    /// The item with this ID in any folder of the list, or null when there is none.
    void getItem(const QString& itemID, const KelvaneListPtr& list, Callback<KelvaneItemPtr> success,
                 ServiceError error);
    /// The ID of the document at this absolute address.
    void getNewDocumentItemId(const KelvaneListPtr& list, const QString& url, Callback<QString> success,
                              ServiceError error, ServiceContextPtr context = {});
    /// One page of a list's changes since the token; without a token and page, the first page of all items. sent,
    /// when given, is called once the request has gone out.
    void getListItemChangesSinceToken(const KelvaneListPtr& list, const KelvaneViewPtr& view,
                                      const std::optional<QString>& changeToken, const std::optional<QString>& page,
                                      Callback<const SyncChanges&> success, ServiceError error,
                                      ServiceContextPtr context = {}, Callback<> sent = {});

    // Item writes. In a library the document travels first; attachments follow the item, one at a time.

    /// In a discussion board a post, or a reply to the folder argument.
    void addItem(const KelvaneItemPtr& item, const KelvaneItemValues& values, Callback<> success, ServiceError error,
                 const KelvaneItemPtr& folder = {}, ServiceContextPtr context = {});
    void updateItem(const KelvaneItemPtr& item, const KelvaneItemValues& values, Callback<> success, ServiceError error,
                    ServiceContextPtr context = {});
    void deleteItem(const KelvaneItemPtr& item, Callback<> success, ServiceError error, ServiceContextPtr context = {});
    /// success gets the new attachment's address.
    void addAttachment(const KelvaneListPtr& list, const QString& itemId, const QString& path,
                       Callback<QString> success, ServiceError error, ServiceContextPtr context = {});
    void deleteAttachment(const KelvaneListPtr& list, const QString& itemId, const QString& url, Callback<> success,
                          ServiceError error, ServiceContextPtr context = {});

    // Check-in, check-out and moderation. done is false when the server did not do it.

    void checkIn(const KelvaneItemPtr& item, const QString& comment, Callback<bool> success, ServiceError error,
                 ServiceContextPtr context = {});
    void checkOut(const KelvaneItemPtr& item, Callback<bool> success, ServiceError error,
                  ServiceContextPtr context = {});
    void undoCheckOut(const KelvaneItemPtr& item, Callback<bool> success, ServiceError error,
                      ServiceContextPtr context = {});
    void changeApprovalStatus(const KelvaneItemPtr& item, SharePointApprovalStatusEnum approvalStatus,
                              const QString& comment, Callback<> success, ServiceError error,
                              ServiceContextPtr context = {});

    // Users and groups, sorted by name, upper case before lower case

    void getUserCollectionFromWeb(const KelvaneWebPtr& web, Callback<QList<KelvaneUser>> success, ServiceError error,
                                  ServiceContextPtr context = {});
    void getUserCollectionFromSite(const KelvaneWebPtr& web, Callback<QList<KelvaneUser>> success, ServiceError error,
                                   ServiceContextPtr context = {});
    void getUserCollectionFromGroup(const KelvaneWebPtr& web, const KelvaneGroup& group,
                                    Callback<QList<KelvaneUser>> success, ServiceError error,
                                    ServiceContextPtr context = {});
    void getGroupCollectionFromWeb(const KelvaneWebPtr& web, Callback<QList<KelvaneGroup>> success, ServiceError error,
                                   ServiceContextPtr context = {});
    void getGroupCollectionFromSite(const KelvaneWebPtr& web, Callback<QList<KelvaneGroup>> success, ServiceError error,
                                    ServiceContextPtr context = {});

    // Documents

    /// Fetches a document or attachment into destPath, which is written only once the whole body has arrived.
    /// progress, when given, gets (bytesTotal, bytesLoaded) after each chunk. A context's `maxDownloadSize` refuses
    /// a body announced at that size or more. Null when the download could not start; error has then been called.
    AsyncOperationPtr downloadUrl(const QString& url, const KelvaneSitePtr& site, Callback<QString> success,
                                  ServiceError error, Callback<qint64, qint64> progress, const QString& destPath,
                                  ServiceContextPtr context = {});
    /// Sends the local file (a path or a file URL) to the absolute address; success gets the address. Null when the
    /// site signs in first: the upload starts after that, and cannot be cancelled.
    AsyncOperationPtr uploadPath(const KelvaneWebPtr& web, const QString& path, const QString& url,
                                 Callback<QString> success, ServiceError error, ServiceContextPtr context = {});

    /// The SOAP core under the operations.
    SoapCore& core() { return *_core; }

private:
    friend class ApplicationScope;
    SharePointService();

    std::unique_ptr<SoapCore> _core;
};

} // namespace kelvane
