#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>

#include <functional>

class QTcpSocket;

namespace kelvane::standin {

class SharedFileOpener;
class WebSignIn;

/// One command from a client: read the request, do the work, write the reply and close. Deletes itself once the
/// connection has closed.
class HostConnection : public QObject
{
    Q_OBJECT

public:
    using SignInStarted = std::function<void(WebSignIn*)>;

    HostConnection(QTcpSocket* socket, const SharedFileOpener& opener, SignInStarted signInStarted, QObject* parent);
    ~HostConnection() override;
    Q_DISABLE_COPY_MOVE(HostConnection)

private:
    void read();
    void handle(qint32 command, const QString& argument);
    void startSignIn(const QString& argument);
    void replyCode(qint32 code);
    void reply(const QByteArray& bytes);

    QTcpSocket* _socket;
    const SharedFileOpener& _opener;
    SignInStarted _signInStarted;
    QByteArray _received;
    bool _answered = false;
    QPointer<WebSignIn> _signIn;
};

} // namespace kelvane::standin
