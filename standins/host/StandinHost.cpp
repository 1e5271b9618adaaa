#include "host/StandinHost.h"

#include "host/HostConnection.h"
#include "host/SharedFileOpener.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTcpSocket>

namespace kelvane::standin {

StandinHost::StandinHost(HostOptions options, QObject* parent)
    : QObject(parent)
    , _options(std::move(options))
{
    connect(&_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* socket = _server.nextPendingConnection()) {
            new HostConnection(
                socket, *_opener, [this](WebSignIn* signIn) { Q_EMIT signInOpened(signIn); }, this);
        }
    });
    connect(&_watcher, &QFileSystemWatcher::directoryChanged, this, [this] {
        if (_server.isListening() && !QFile::exists(portFilePath()))
            writePortFile();
    });
}

StandinHost::~StandinHost()
{
    stop();
    // The connections, with their sign-in windows, go before the opener they use.
    qDeleteAll(findChildren<HostConnection*>(Qt::FindDirectChildrenOnly));
}

bool StandinHost::start()
{
    if (!QDir().mkpath(sharedFolder())) {
        _error = QStringLiteral("cannot make the folder %1").arg(sharedFolder());
        return false;
    }
    _opener = std::make_unique<SharedFileOpener>(sharedFolder());
    if (!_server.listen(QHostAddress::LocalHost, _options.port)) {
        _error = _server.errorString();
        return false;
    }
    if (!writePortFile()) {
        _server.close();
        return false;
    }
    _watcher.addPath(sharedFolder());
    return true;
}

void StandinHost::stop()
{
    if (!_server.isListening())
        return;
    _server.close();
    _watcher.removePath(sharedFolder());
    QFile::remove(portFilePath());
}

quint16 StandinHost::port() const
{
    return _server.serverPort();
}

QString StandinHost::sharedFolder() const
{
    return QDir(_options.documentsDir).absoluteFilePath(QStringLiteral("Kelvane"));
}

QString StandinHost::portFilePath() const
{
    return QDir(sharedFolder()).filePath(QStringLiteral("bridge.data"));
}

bool StandinHost::writePortFile()
{
    // Whole or not at all, so that a client never reads half a number.
    QSaveFile file(portFilePath());
    if (!file.open(QIODevice::WriteOnly) || file.write(QByteArray::number(port()) + '\n') < 0 || !file.commit()) {
        _error = QStringLiteral("cannot write %1: %2").arg(portFilePath(), file.errorString());
        return false;
    }
    return true;
}

} // namespace kelvane::standin
