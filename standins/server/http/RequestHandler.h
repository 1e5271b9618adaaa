#pragma once

#include "server/http/ServerState.h"

namespace kelvane::standin {

/// Every request passes here: it is recorded, signed in, met by a fault when one waits for it, and routed.
class RequestHandler
{
public:
    static void handle(ServerState& state, const httplib::Request& request, httplib::Response& response);

    /// How long a hung request waits at most for its release.
    static constexpr std::chrono::seconds longestHang{120};

private:
    /// Applies a fault that comes instead of the answer; false when the fault comes after it.
    static bool faultBefore(ServerState& state, const FaultRule& fault, const httplib::Request& request,
                            httplib::Response& response);
    static void faultAfter(const FaultRule& fault, const httplib::Request& request, httplib::Response& response);
    static void route(ServerState& state, const httplib::Request& request, httplib::Response& response,
                      const std::optional<Account>& account);
};

} // namespace kelvane::standin
