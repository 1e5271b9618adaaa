/*
 * Answers each request for users or groups through the error callback, with what notAvailable
 * makes of the method's name, and sends nothing to the server.
 */
#include "sharepoint/soap/Later.h"
#include "sharepoint/soap/SharePointService.h"

// Users and groups of a web or of the site collection.

namespace kelvane {

// The success callback is unnamed and never runs, so a caller gets its outcome through error
// alone.
void SharePointService::getUserCollectionFromWeb(const KelvaneWebPtr&, Callback<QList<KelvaneUser>>, ServiceError error,
                                                 ServiceContextPtr)
{
    failLater(std::move(error), notAvailable("getUserCollectionFromWeb"));
}

void SharePointService::getUserCollectionFromSite(const KelvaneWebPtr&, Callback<QList<KelvaneUser>>,
                                                  ServiceError error, ServiceContextPtr)
{
    failLater(std::move(error), notAvailable("getUserCollectionFromSite"));
}

// The group is not looked at, so its content makes no difference to the outcome.
void SharePointService::getUserCollectionFromGroup(const KelvaneWebPtr&, const KelvaneGroup&,
                                                   Callback<QList<KelvaneUser>>, ServiceError error, ServiceContextPtr)
{
    failLater(std::move(error), notAvailable("getUserCollectionFromGroup"));
}

void SharePointService::getGroupCollectionFromWeb(const KelvaneWebPtr&, Callback<QList<KelvaneGroup>>,
                                                  ServiceError error, ServiceContextPtr)
{
    failLater(std::move(error), notAvailable("getGroupCollectionFromWeb"));
}

// The name given to notAvailable is a plain literal: renaming the method does not change it.
void SharePointService::getGroupCollectionFromSite(const KelvaneWebPtr&, Callback<QList<KelvaneGroup>>,
                                                   ServiceError error, ServiceContextPtr)
{
    failLater(std::move(error), notAvailable("getGroupCollectionFromSite"));
}

} // namespace kelvane
