/*
 * Ends each of its five operations in failLater, with the error that notAvailable makes from the
 * operation's name; no request is built and the core is not used.
 */
#include "sharepoint/soap/Later.h"
#include "sharepoint/soap/SharePointService.h"

// Webs, lists and list definitions. Each operation builds its request, sends it through the core and reads the
// answer into records.

namespace kelvane {

void SharePointService::getRootWeb(const KelvaneSitePtr&, Callback<KelvaneWebPtr>, ServiceError error,
                                   ServiceContextPtr)
{
    failLater(std::move(error), notAvailable("getRootWeb"));
}

// The optional text is not read, so a missing value and a given one have the same outcome. The
// success callback is not called.
void SharePointService::getWeb(const KelvaneWebPtr&, const std::optional<QString>&, Callback<KelvaneWebPtr>,
                               ServiceError error, ServiceContextPtr)
{
    failLater(std::move(error), notAvailable("getWeb"));
}

void SharePointService::getWebCollection(const KelvaneWebPtr&, Callback<QList<KelvaneWebPtr>>, ServiceError error,
                                         ServiceContextPtr)
{
    failLater(std::move(error), notAvailable("getWebCollection"));
}

void SharePointService::getListCollection(const KelvaneWebPtr&, Callback<QList<KelvaneListPtr>>, ServiceError error,
                                          ServiceContextPtr)
{
    failLater(std::move(error), notAvailable("getListCollection"));
}

// As in getWeb, the optional text plays no part in the result, and error is the one callback used.
void SharePointService::getList(const KelvaneWebPtr&, const std::optional<QString>&, Callback<KelvaneListPtr>,
                                ServiceError error, ServiceContextPtr)
{
    failLater(std::move(error), notAvailable("getList"));
}

} // namespace kelvane
