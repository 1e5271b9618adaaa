#pragma once

#include "server/ServerOptions.h"
#include "server/auth/Authenticator.h"
#include "server/auth/SessionTable.h"
#include "server/faults/FaultInjector.h"
#include "server/http/RequestRecord.h"
#include "server/model/SiteModel.h"

#include <mutex>

namespace kelvane::standin {

/// Everything the request handlers share. The model is used only under modelMutex.
struct ServerState
{
    explicit ServerState(ServerOptions serverOptions)
        : options(std::move(serverOptions))
        , sessions(options.sessionSeconds)
        , authenticator(options, sessions)
    {}

    ServerOptions options;
    std::mutex modelMutex;
    SiteModel model;
    SessionTable sessions;
    Authenticator authenticator;
    FaultInjector faults;
    RequestRecord record;
    bool https = false;
    quint16 port = 0;

    /// Scheme, host and port of absolute addresses in answers to this request.
    QString origin(const httplib::Request& request) const;
    /// The site user of an account, added on its first visit as real servers do. Needs modelMutex.
    const UserRecord& userOf(const Account& account);
};

} // namespace kelvane::standin
