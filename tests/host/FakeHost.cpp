/*
 * Plays the host's end of the bridge: it gathers the bytes of each connection until they form a
 * whole request, records that, then sends the prepared reply and closes, or stays silent when
 * there is none. Its encoders write big-endian integers of 32 bits, so that tests can build
 * replies and compare requests byte by byte.
 */
#include "FakeHost.h"

#include "shell/host/Android.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTcpSocket>
#include <QtEndian>

#include <gtest/gtest.h>

namespace kelvane {
namespace {

/// Whether the bytes hold a whole request: the code, and for commands other than the ping the argument.
bool isComplete(const QByteArray& bytes)
{
    if (bytes.size() < 4)
        return false;
    if (qFromBigEndian<qint32>(bytes.constData()) == Android::PING)
        return true;
    // The size check comes first because the length sits in bytes 4 to 7. A length of 2 asks for 8
    // + 4 * 2 = 16 bytes.
    return bytes.size() >= 8 && bytes.size() >= 8 + 4 * qsizetype(qFromBigEndian<qint32>(bytes.constData() + 4));
}

} // namespace

FakeHost::FakeHost()
{
    EXPECT_TRUE(_server.listen(QHostAddress::LocalHost));
    connect(&_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* socket = _server.nextPendingConnection()) {
            socket->setParent(this);
            // Fixed when the connection is accepted, so a later answer() or hold() affects later
            // connections only.
            const std::optional<QByteArray> reply = _reply;
            // TCP may deliver a request in pieces, so each connection collects its own.
            auto received = std::make_shared<QByteArray>();
            connect(socket, &QTcpSocket::readyRead, this, [this, socket, reply, received] {
                *received += socket->readAll();
                if (!isComplete(*received))
                    return;
                _requests.push_back(*received);
                if (!reply)
                    return;
                socket->write(*reply);
                // Closes only after the pending bytes of the reply are written.
                socket->disconnectFromHost();
            });
        }
    });
}

void FakeHost::writePortFile() const
{
    const QString path = Android::portFilePath();
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray::number(port()));
}

QByteArray FakeHost::ints(std::initializer_list<qint32> values)
{
    QByteArray bytes;
    for (const qint32 value : values) {
        char buffer[4];
        qToBigEndian(value, buffer);
        bytes.append(buffer, 4);
    }
    return bytes;
}

QByteArray FakeHost::text(const QString& text)
{
    QByteArray bytes = ints({qint32(text.size())});
    for (const QChar unit : text)
        bytes += ints({unit.unicode()});
    return bytes;
}

} // namespace kelvane
