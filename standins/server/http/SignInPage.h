#pragma once

#include "server/http/ServerState.h"

namespace kelvane::standin {

/// The sign-in page of forms and claims sites: a form that sets the session cookie and goes back.
class SignInPage
{
public:
    static bool isPagePath(const QString& path);
    /// The page itself, well-formed XHTML as real sign-in pages are, with an optional message.
    static QByteArray page(const QString& action, const QString& message = {});
    static void handle(ServerState& state, const httplib::Request& request, httplib::Response& response);
};

} // namespace kelvane::standin
