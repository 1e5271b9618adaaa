#pragma once

#include <QByteArray>
#include <QObject>
#include <QTcpServer>

#include <vector>

namespace kelvane {

/// A host that answers every complete request with the bytes it is given, right or wrong, and then closes.
class FakeHost : public QObject
{
    Q_OBJECT

public:
    FakeHost();

    quint16 port() const { return _server.serverPort(); }
    /// Writes the port file of the current run, for Android::Init to find.
    void writePortFile() const;

    /// What the next connections get. Without a reply the host holds the connection open.
    void answer(QByteArray reply) { _reply = std::move(reply); }
    void hold() { _reply.reset(); }

    /// The requests received so far, whole.
    const std::vector<QByteArray>& requests() const { return _requests; }

    static QByteArray ints(std::initializer_list<qint32> values);
    /// A text as the bridge sends it: its length, then one integer a UTF-16 unit.
    static QByteArray text(const QString& text);

private:
    QTcpServer _server;
    std::optional<QByteArray> _reply;
    std::vector<QByteArray> _requests;
};

} // namespace kelvane
