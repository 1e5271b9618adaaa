#include "sharepoint/documents/DocumentClient.h"

#include "sharepoint/http/HttpClient.h"

namespace kelvane {

HttpClient* createHttpClient(const KelvaneSite& site)
{
    auto* client = new HttpClient;
    if (site.authMethod == ServiceAuthenticationMethodEnum::WindowsBase)
        client->setCredentials(site.url.value_or(QString()), site.domain, site.userName.value_or(QString()),
                               site.password.value_or(QString()));
    else if (site.authMethod == ServiceAuthenticationMethodEnum::FormBase)
        client->setSessionAccount(site.domain, site.userName.value_or(QString()));
    return client;
}

std::optional<RemoteServiceError> statusError(int status, const QString& body)
{
    if (status >= 200 && status < 300)
        return std::nullopt;
    return RemoteServiceError(status, QStringLiteral("Server returned status %1").arg(status), body);
}

} // namespace kelvane
