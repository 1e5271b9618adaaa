#pragma once

#include "server/http/ServerState.h"
#include "server/soap/SoapRequest.h"

namespace kelvane::standin {

/// The web services at "<web>/_vti_bin/<Service>.asmx".
class SoapEndpoint
{
public:
    /// The web path and service of a service address, or nothing when the path is none.
    static std::optional<std::pair<QString, QString>> split(const QString& path);

    /// Whether the service answers without a signed-in user: the forms login does.
    static bool isAnonymous(const QString& service);

    static void handle(ServerState& state, const httplib::Request& request, httplib::Response& response,
                       const std::optional<Account>& account);

private:
    static void login(ServerState& state, const SoapRequest& soap, httplib::Response& response);
};

} // namespace kelvane::standin
