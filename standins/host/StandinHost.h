#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QString>
#include <QTcpServer>

#include <memory>

namespace kelvane::standin {

class SharedFileOpener;
class WebSignIn;

struct HostOptions
{
    /// The documents folder; the shared folder is its "Kelvane" folder, and the port file lies there.
    QString documentsDir;
    /// 0 takes a free port.
    quint16 port = 0;
};

/// A stand-in for the device's native host on a desktop. It listens on 127.0.0.1 only and answers the bridge: the
/// ping, opening a file of the shared folder with the desktop's handler, and the web sign-in in a window of its own.
///
/// While it listens it keeps the port file in the shared folder, and writes it again when a client has consumed it.
/// It removes the file when it stops.
class StandinHost : public QObject
{
    Q_OBJECT

public:
    explicit StandinHost(HostOptions options, QObject* parent = nullptr);
    ~StandinHost() override;
    Q_DISABLE_COPY_MOVE(StandinHost)

    /// Listens and writes the port file. False, with the reason in `errorString`, when either fails.
    bool start();
    void stop();

    quint16 port() const;
    QString sharedFolder() const;
    QString portFilePath() const;
    QString errorString() const { return _error; }

Q_SIGNALS:
    /// A sign-in window has been made; its page starts loading right after.
    void signInOpened(kelvane::standin::WebSignIn* signIn);

private:
    bool writePortFile();

    HostOptions _options;
    std::unique_ptr<SharedFileOpener> _opener;
    QTcpServer _server;
    QFileSystemWatcher _watcher;
    QString _error;
};

} // namespace kelvane::standin
