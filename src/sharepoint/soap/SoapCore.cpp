#include "sharepoint/soap/SoapCore.h"

#include "sharepoint/soap/Later.h"

namespace kelvane {

void SoapCore::call(const KelvaneWebPtr&, const SoapCall& call, SoapResponse,
                    Callback<const RemoteServiceError&> onFault)
{
    failLater(std::move(onFault), notAvailable(call.operation.toUtf8().constData()));
}

void SoapCore::ensureSession(const KelvaneWebPtr&, Callback<> proceed, Callback<const RemoteServiceError&>)
{
    later(std::move(proceed));
}

void SoapCore::endSession(const KelvaneSite& site)
{
    if (site.url)
        _sessions.setState(*site.url, SiteSessionManager::STATE_INACTIVE);
}

} // namespace kelvane
