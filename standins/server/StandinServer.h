#pragma once

#include "server/ServerOptions.h"
#include "server/auth/SessionTable.h"
#include "server/faults/FaultInjector.h"
#include "server/http/RequestRecord.h"
#include "server/model/SiteModel.h"

#include <memory>
#include <mutex>
#include <thread>

namespace httplib {
class Server;
}

namespace kelvane::standin {

struct ServerState;

/// A stand-in for a SharePoint server on loopback: the SOAP web services, documents by GET and PUT,
/// sign-in, faults on demand and a record of the requests. The model starts empty; fill it before start,
/// or later through withModel.
class StandinServer
{
public:
    explicit StandinServer(ServerOptions options = {});
    ~StandinServer();
    Q_DISABLE_COPY_MOVE(StandinServer)

    /// Listens on 127.0.0.1 at the port of the options, a free one for 0; once started, again at the same
    /// port after stop. The model and the sessions stay. False when listening fails.
    bool start();
    void stop();

    quint16 port() const;
    bool isHttps() const;
    /// "http://127.0.0.1:<port>", or https.
    QString origin() const;

    /// The model, for filling before start. Once running, use withModel.
    SiteModel& model();
    template<typename Function>
    decltype(auto) withModel(Function&& function)
    {
        const std::lock_guard lock(modelMutex());
        return function(model());
    }

    FaultInjector& faults();
    RequestRecord& record();
    SessionTable& sessions();
    const ServerOptions& options() const;

private:
    std::mutex& modelMutex();

    std::unique_ptr<ServerState> _state;
    std::unique_ptr<httplib::Server> _http;
    std::thread _thread;
};

} // namespace kelvane::standin
