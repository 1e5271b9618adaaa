#include "sharepoint/soap/Later.h"
#include "sharepoint/soap/SharePointService.h"

// Item reads: pages, single items, a new document's ID and changes since a token.

namespace kelvane {

void SharePointService::getItemCollection(const KelvaneListPtr&, Callback<KelvaneItems>, ServiceError error,
                                          const KelvaneViewPtr&, const KelvaneItemPtr&,
                                          const std::optional<KelvaneItemFilter>&, ServiceContextPtr)
{
    failLater(std::move(error), notAvailable("getItemCollection"));
}

void SharePointService::getItem(const QString&, const KelvaneListPtr&, Callback<KelvaneItemPtr>, ServiceError error)
{
    failLater(std::move(error), notAvailable("getItem"));
}

void SharePointService::getNewDocumentItemId(const KelvaneListPtr&, const QString&, Callback<QString>,
                                             ServiceError error, ServiceContextPtr)
{
    failLater(std::move(error), notAvailable("getNewDocumentItemId"));
}

void SharePointService::getListItemChangesSinceToken(const KelvaneListPtr&, const KelvaneViewPtr&,
                                                     const std::optional<QString>&, const std::optional<QString>&,
                                                     Callback<const SyncChanges&>, ServiceError error,
                                                     ServiceContextPtr)
{
    failLater(std::move(error), notAvailable("getListItemChangesSinceToken"));
}

} // namespace kelvane
