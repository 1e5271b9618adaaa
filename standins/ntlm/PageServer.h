#pragma once

#include <QString>

#include <httplib.h>

#include <mutex>
#include <thread>
#include <vector>

namespace kelvane::standin {

/// A page on loopback for a proxy to stand in front of: it answers every request with a short XML text and keeps
/// what reached it, body sizes and not bodies, so that a large upload costs it no memory.
class PageServer
{
public:
    struct Received
    {
        QString method;
        QString path;
        qint64 bodyBytes = 0;
    };

    PageServer();
    ~PageServer();
    Q_DISABLE_COPY_MOVE(PageServer)

    quint16 port() const { return _port; }
    std::vector<Received> received() const;
    void clear();

private:
    void keep(const httplib::Request& request, qint64 bodyBytes, httplib::Response& response);

    httplib::Server _server;
    std::thread _thread;
    quint16 _port = 0;
    mutable std::mutex _mutex;
    std::vector<Received> _received;
};

} // namespace kelvane::standin
