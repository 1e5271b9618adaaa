#pragma once

#include <QByteArray>
#include <QString>
#include <QTcpServer>

namespace kelvane {

/// A TCP port on loopback that keeps every byte that reaches it and answers each request 404. It stands for an
/// address that a server's text names and that the program must never reach.
class LoopbackListener
{
public:
    LoopbackListener();

    /// "http://127.0.0.1:<port>/" followed by the path.
    QString address(const QString& path) const;
    quint16 port() const { return _server.serverPort(); }

    int connections() const { return _connections; }
    /// Every byte received, from all connections, in order of arrival.
    const QByteArray& received() const { return _received; }

private:
    QTcpServer _server;
    int _connections = 0;
    QByteArray _received;
};

} // namespace kelvane
