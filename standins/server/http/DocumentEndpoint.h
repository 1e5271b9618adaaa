#pragma once

#include "server/http/ServerState.h"

namespace kelvane::standin {

/// Documents and attachments by GET, documents by PUT, at their own addresses.
class DocumentEndpoint
{
public:
    static void get(ServerState& state, const httplib::Request& request, httplib::Response& response);
    static void put(ServerState& state, const httplib::Request& request, httplib::Response& response,
                    const Account& account);
};

} // namespace kelvane::standin
