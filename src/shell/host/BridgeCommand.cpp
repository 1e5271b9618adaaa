#include "shell/host/BridgeCommand.h"

#include "base/Logging.h"
#include "shell/host/BridgeFrames.h"

#include <QHostAddress>
#include <QTcpSocket>

namespace kelvane {

BridgeCommand::BridgeCommand(quint16 port, QByteArray request, Callback<const Result&> done, QObject* parent)
    : QObject(parent)
    , _socket(new QTcpSocket(this))
    , _request(std::move(request))
    , _done(std::move(done))
{
    connect(_socket, &QTcpSocket::connected, this, [this] {
        _socket->write(_request);
        _socket->flush();
    });
    connect(_socket, &QTcpSocket::readyRead, this, [this] {
        _reply += _socket->readAll();
        if (_reply.size() > bridge::maxReplyBytes) {
            qCWarning(lcShell) << "The host's reply is too long; dropping it";
            finish({.connected = true, .complete = false, .reply = _reply});
        }
    });
    connect(_socket, &QTcpSocket::disconnected, this, [this] {
        _reply += _socket->readAll();
        const bool complete = _reply.size() <= bridge::maxReplyBytes;
        finish({.connected = true, .complete = complete, .reply = _reply});
    });
    connect(_socket, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError error) {
        // The host closing its end is how every reply ends.
        if (error == QAbstractSocket::RemoteHostClosedError)
            return;
        qCInfo(lcShell) << "The host bridge failed:" << _socket->errorString();
        finish({.connected = false});
    });
    // Loopback by address: the host listens there, and no name lookup is needed. Connecting waits for the event
    // loop, so that even a connection that fails at once reports after the caller has returned.
    QMetaObject::invokeMethod(
        this, [this, port] { _socket->connectToHost(QHostAddress(QHostAddress::LocalHost), port); },
        Qt::QueuedConnection);
}

BridgeCommand::~BridgeCommand()
{
    // A command dropped with its owner reports nothing.
    _socket->disconnect(this);
    _socket->abort();
}

void BridgeCommand::finish(const Result& result)
{
    if (!_done)
        return;
    const Callback<const Result&> done = std::exchange(_done, nullptr);
    _socket->disconnect(this);
    _socket->abort();
    deleteLater();
    done(result);
}

} // namespace kelvane
