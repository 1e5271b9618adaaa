#include "sharepoint/soap/Later.h"
#include "sharepoint/soap/SharePointService.h"

namespace kelvane {

AsyncOperationPtr SharePointService::downloadUrl(const QString&, const KelvaneSitePtr&, Callback<QString>,
                                                 ServiceError error, Callback<qint64, qint64>, const QString&,
                                                 ServiceContextPtr)
{
    failLater(std::move(error), notAvailable("downloadUrl"));
    return {};
}

AsyncOperationPtr SharePointService::uploadPath(const KelvaneWebPtr&, const QString&, const QString&, Callback<QString>,
                                                ServiceError error, ServiceContextPtr)
{
    failLater(std::move(error), notAvailable("uploadPath"));
    return {};
}

} // namespace kelvane
