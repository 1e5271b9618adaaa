#pragma once

#include "server/http/ServerState.h"

namespace kelvane::standin {

/// Documents and attachments by GET, documents by PUT, at their own addresses.
class DocumentEndpoint
{
public:
    /// The path that a request target names, as a server reads it: a raw "?" or "#" ends it, and only then are the
    /// escapes read, as UTF-8, so that an escaped "#", "?" or "%" belongs to the name.
    static QString pathOf(const std::string& target);

    static void get(ServerState& state, const httplib::Request& request, httplib::Response& response);
    static void put(ServerState& state, const httplib::Request& request, httplib::Response& response,
                    const Account& account);
};

} // namespace kelvane::standin
