#include "host/HostConnection.h"

#include "host/SharedFileOpener.h"
#include "host/WebSignIn.h"

#include <QTcpSocket>
#include <QtEndian>

namespace kelvane::standin {
namespace {

constexpr qint32 openFileDefault = 100;
constexpr qint32 ping = 102;
constexpr qint32 webviewLogin = 103;
constexpr qint32 pong = 1003;
constexpr qint32 loginSucceed = 1004;
constexpr qint32 cancel = 1005;
constexpr qint32 badCommand = 1000;

/// Longer arguments are refused rather than buffered.
constexpr qint32 maxArgumentUnits = 64 * 1024;

qint32 intAt(const QByteArray& bytes, qsizetype offset)
{
    return qFromBigEndian<qint32>(bytes.constData() + offset);
}

void appendInt(QByteArray& bytes, qint32 value)
{
    char buffer[4];
    qToBigEndian(value, buffer);
    bytes.append(buffer, 4);
}

} // namespace

HostConnection::HostConnection(QTcpSocket* socket, const SharedFileOpener& opener, SignInStarted signInStarted,
                               QObject* parent)
    : QObject(parent)
    , _socket(socket)
    , _opener(opener)
    , _signInStarted(std::move(signInStarted))
{
    _socket->setParent(this);
    connect(_socket, &QTcpSocket::readyRead, this, &HostConnection::read);
    connect(_socket, &QTcpSocket::disconnected, this, [this] {
        // A client that goes away gives up its sign-in.
        if (_signIn)
            _signIn->abandon();
        deleteLater();
    });
    read();
}

HostConnection::~HostConnection()
{
    _socket->disconnect(this);
    delete _signIn;
}

void HostConnection::read()
{
    if (_answered) {
        _socket->readAll();
        return;
    }
    _received += _socket->readAll();
    if (_received.size() < 4)
        return;
    const qint32 command = intAt(_received, 0);
    if (command == ping) {
        handle(command, {});
        return;
    }
    if (command != openFileDefault && command != webviewLogin) {
        replyCode(badCommand);
        return;
    }
    if (_received.size() < 8)
        return;
    const qint32 length = intAt(_received, 4);
    if (length < 0 || length > maxArgumentUnits) {
        replyCode(badCommand);
        return;
    }
    if (_received.size() < 8 + 4 * qsizetype(length))
        return;
    QString argument(length, Qt::Uninitialized);
    for (qint32 unit = 0; unit < length; ++unit) {
        const qint32 value = intAt(_received, 8 + 4 * qsizetype(unit));
        if (value < 0 || value > 0xFFFF) {
            replyCode(badCommand);
            return;
        }
        argument[unit] = QChar(char16_t(value));
    }
    handle(command, argument);
}

void HostConnection::handle(qint32 command, const QString& argument)
{
    switch (command) {
    case ping:
        replyCode(pong);
        break;
    case openFileDefault:
        replyCode(_opener.open(argument));
        break;
    default:
        startSignIn(argument);
        break;
    }
}

void HostConnection::startSignIn(const QString& argument)
{
    // The address may hold at signs itself; the cookie name holds none.
    const qsizetype at = argument.lastIndexOf(u'@');
    const QUrl start(at < 0 ? QString() : argument.left(at), QUrl::StrictMode);
    const QString cookieName = at < 0 ? QString() : argument.mid(at + 1);
    // Only web pages: the window must not show local files or hand addresses to other programs.
    if (!start.isValid() || (start.scheme() != u"http" && start.scheme() != u"https") || start.host().isEmpty()
        || cookieName.isEmpty()) {
        replyCode(badCommand);
        return;
    }
    _answered = true;
    _signIn = new WebSignIn(start, cookieName);
    connect(_signIn, &WebSignIn::finished, this, [this](const std::optional<QString>& cookies) {
        _signIn->deleteLater();
        if (!cookies) {
            replyCode(cancel);
            return;
        }
        QByteArray bytes;
        appendInt(bytes, loginSucceed);
        appendInt(bytes, qint32(cookies->size()));
        for (const QChar unit : *cookies)
            appendInt(bytes, unit.unicode());
        reply(bytes);
    });
    if (_signInStarted)
        _signInStarted(_signIn);
    _signIn->start();
}

void HostConnection::replyCode(qint32 code)
{
    QByteArray bytes;
    appendInt(bytes, code);
    reply(bytes);
}

void HostConnection::reply(const QByteArray& bytes)
{
    _answered = true;
    if (_socket->state() != QAbstractSocket::ConnectedState)
        return;
    _socket->write(bytes);
    // Sends what is written, then closes: the client reads the reply once the connection has closed.
    _socket->disconnectFromHost();
}

} // namespace kelvane::standin
