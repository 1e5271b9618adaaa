/*
 * Hands document transfers to DocumentDownload and uploadDocument, lending them the service's core
 * and moving the callbacks on; the operation handle they return goes straight back to the caller.
 */
#include "sharepoint/documents/DocumentDownload.h"
#include "sharepoint/documents/DocumentUpload.h"
#include "sharepoint/soap/SharePointService.h"

namespace kelvane {

AsyncOperationPtr SharePointService::downloadUrl(const QString& url, const KelvaneSitePtr& site,
                                                 Callback<QString> success, ServiceError error,
                                                 Callback<qint64, qint64> progress, const QString& destPath,
                                                 ServiceContextPtr context)
{
    return DocumentDownload::start(*_core, {.url = url, .site = site, .destPath = destPath, .context = context},
                                   std::move(success), std::move(error), std::move(progress));
}

// The context is an unnamed parameter and goes no further here, whereas downloadUrl passes its own
// on with the request.
AsyncOperationPtr SharePointService::uploadPath(const KelvaneWebPtr& web, const QString& path, const QString& url,
                                                Callback<QString> success, ServiceError error, ServiceContextPtr)
{
    return uploadDocument(*_core, web, path, url, std::move(success), std::move(error));
}

} // namespace kelvane
