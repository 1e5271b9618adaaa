#include "sharepoint/documents/DocumentUpload.h"

#include "sharepoint/documents/DocumentClient.h"
#include "sharepoint/http/HttpClient.h"
#include "sharepoint/requests/LocalFileNames.h"
#include "sharepoint/soap/Later.h"
#include "sharepoint/soap/SoapCore.h"

namespace kelvane {
namespace {

AsyncOperationPtr send(const KelvaneSite& site, const QString& path, const QString& url, Callback<QString> success,
                       Callback<const RemoteServiceError&> error)
{
    HttpClient* client = createHttpClient(site);
    client->addEventListener<HttpClientEvent>(
        HttpClientEvent::COMPLETE, client, [url, success, error](const HttpClientEvent& event) {
            if (const auto refused = statusError(event.status(), event.data().value_or(QString())))
                error(*refused);
            else
                success(url);
        });
    client->addEventListener<HttpClientEvent>(HttpClientEvent::IO_ERROR, client, [error](const HttpClientEvent& event) {
        error(RemoteServiceError(ErrorCodeEnum::UnknownProblem, event.data().value_or(QString())));
    });
    try {
        return client->upload(localFilePath(path), url);
    } catch (const std::exception& failure) {
        delete client;
        failLater(std::move(error), RemoteServiceError::Factory(failure));
        return {};
    }
}

} // namespace

AsyncOperationPtr uploadDocument(SoapCore& core, const KelvaneWebPtr& web, const QString& path, const QString& url,
                                 Callback<QString> success, Callback<const RemoteServiceError&> error)
{
    const KelvaneSitePtr site = web->site;
    const bool signsInFirst = site->authMethod == ServiceAuthenticationMethodEnum::FormBase
        && !core.sessions().isActive(SiteSessionManager::keyOf(*site));
    if (!signsInFirst)
        return send(*site, path, url, std::move(success), std::move(error));
    core.ensureSession(
        web, [site, path, url, success, error] { send(*site, path, url, success, error); }, error);
    return {};
}

} // namespace kelvane
