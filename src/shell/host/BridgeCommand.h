#pragma once

#include "base/async/Callback.h"

#include <QByteArray>
#include <QObject>

class QTcpSocket;

namespace kelvane {

/// One command of the host bridge on its own connection: connect to the host on loopback, write the request, and
/// once the host has closed, hand over what it wrote. The command deletes itself when it is done.
class BridgeCommand : public QObject
{
    Q_OBJECT

public:
    struct Result
    {
        /// False when the connection failed (refused, reset): there is no reply.
        bool connected = false;
        /// False when the host wrote more than a reply may hold; the reply is then cut short.
        bool complete = true;
        QByteArray reply;
    };

    /// Starts at once. `done` is called once, unless the parent is destroyed first.
    BridgeCommand(quint16 port, QByteArray request, Callback<const Result&> done, QObject* parent);
    ~BridgeCommand() override;
    Q_DISABLE_COPY_MOVE(BridgeCommand)

    /// True once `done` has been called; the command is then about to go.
    bool isFinished() const { return !_done; }

private:
    void finish(const Result& result);

    QTcpSocket* _socket;
    QByteArray _request;
    QByteArray _reply;
    Callback<const Result&> _done;
};

} // namespace kelvane
