#pragma once

#include "domain/records/KelvaneWeb.h"
#include "sharepoint/errors/RemoteServiceError.h"
#include "sharepoint/soap/SiteSessionManager.h"
#include "sharepoint/soap/SoapCall.h"

namespace kelvane {

/// What every SOAP operation goes through: the forms login, the service address, the envelope, the credentials and
/// the checks of the answer.
class SoapCore
{
public:
    /// Sends the call to the web's service. onResponse gets the `<operation>Response` element of an answer with
    /// status 200; every other outcome reaches onFault as a RemoteServiceError. Exactly one of them is called.
    /// onSent, when given, is called once the request has gone out, before either of them; never when it does not go.
    void call(const KelvaneWebPtr& web, const SoapCall& call, SoapResponse onResponse,
              Callback<const RemoteServiceError&> onFault, Callback<> onSent = {});

    /// Calls proceed at once when the web's site needs no forms login or has an active session, else after a
    /// successful Login; a failed Login goes to onFault.
    void ensureSession(const KelvaneWebPtr& web, Callback<> proceed, Callback<const RemoteServiceError&> onFault);

    /// Marks the site's session as ended, so that its next call signs in again.
    void endSession(const KelvaneSite& site);

    SiteSessionManager& sessions() { return _sessions; }

private:
    void login(const KelvaneWebPtr& web, Callback<> proceed, Callback<const RemoteServiceError&> onFault);
    void send(const KelvaneWebPtr& web, const SoapCall& call, SoapResponse onResponse,
              Callback<const RemoteServiceError&> onFault, Callback<> onSent = {});

    SiteSessionManager _sessions;
};

} // namespace kelvane
