#include "sharepoint/soap/Later.h"
#include "sharepoint/soap/SharePointService.h"

// Item writes, discussion posts and attachments.

namespace kelvane {

void SharePointService::addItem(const KelvaneItemPtr&, const KelvaneItemValues&, Callback<>, ServiceError error,
                                const KelvaneItemPtr&, ServiceContextPtr)
{
    failLater(std::move(error), notAvailable("addItem"));
}

void SharePointService::updateItem(const KelvaneItemPtr&, const KelvaneItemValues&, Callback<>, ServiceError error,
                                   ServiceContextPtr)
{
    failLater(std::move(error), notAvailable("updateItem"));
}

void SharePointService::deleteItem(const KelvaneItemPtr&, Callback<>, ServiceError error, ServiceContextPtr)
{
    failLater(std::move(error), notAvailable("deleteItem"));
}

void SharePointService::addAttachment(const KelvaneListPtr&, const QString&, const QString&, Callback<QString>,
                                      ServiceError error, ServiceContextPtr)
{
    failLater(std::move(error), notAvailable("addAttachment"));
}

void SharePointService::deleteAttachment(const KelvaneListPtr&, const QString&, const QString&, Callback<>,
                                         ServiceError error, ServiceContextPtr)
{
    failLater(std::move(error), notAvailable("deleteAttachment"));
}

} // namespace kelvane
