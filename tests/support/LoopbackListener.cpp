/*
 * Accepts and answers from the event loop of the thread that made it, on a port that the system
 * picks.
 */
#include "support/LoopbackListener.h"

#include <QTcpSocket>

namespace kelvane {

LoopbackListener::LoopbackListener()
{
    QObject::connect(&_server, &QTcpServer::newConnection, &_server, [this] {
        while (QTcpSocket* socket = _server.nextPendingConnection()) {
            ++_connections;
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            // Each connection keeps a request buffer of its own, so a header end split over two
            // reads is still found, while _received mixes the bytes of all connections.
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, request = QByteArray()]() mutable {
                const QByteArray bytes = socket->readAll();
                _received += bytes;
                request += bytes;
                if (!request.contains("\r\n\r\n"))
                    return;
                socket->write("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
                socket->disconnectFromHost();
            });
        }
    });
    _server.listen(QHostAddress::LocalHost, 0);
}

QString LoopbackListener::address(const QString& path) const
{
    return QStringLiteral("http://127.0.0.1:%1/").arg(_server.serverPort()) + path;
}

} // namespace kelvane
