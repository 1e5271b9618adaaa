#include "ntlm/NtlmProxy.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>

namespace kelvane::standin {
namespace {

const QStringList sbin{QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")};

QString squidProgram()
{
    const QString found = QStandardPaths::findExecutable(QStringLiteral("squid"));
    return found.isEmpty() ? QStandardPaths::findExecutable(QStringLiteral("squid"), sbin) : found;
}

QString ntlmAuthProgram()
{
    return QStandardPaths::findExecutable(QStringLiteral("ntlm_auth"));
}

quint16 freePort()
{
    QTcpServer probe;
    return probe.listen(QHostAddress::LocalHost, 0) ? probe.serverPort() : 0;
}

bool accepts(quint16 port)
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    return socket.waitForConnected(1000);
}

bool write(const QString& path, const QByteArray& content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size()
        && file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
}

} // namespace

QStringList NtlmProxy::missingPrograms()
{
    QStringList missing;
    if (squidProgram().isEmpty())
        missing << QStringLiteral("squid");
    if (ntlmAuthProgram().isEmpty())
        missing << QStringLiteral("ntlm_auth");
    return missing;
}

NtlmProxy::NtlmProxy(Options options)
    : _options(std::move(options))
{
    // Started as root, squid works as its own user, which must write its log and pid file here.
    QFile::setPermissions(_folder.path(),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::WriteGroup
                              | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther);
}

NtlmProxy::~NtlmProxy()
{
    stop();
}

QString NtlmProxy::httpOrigin() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(_httpPort);
}

QString NtlmProxy::httpsOrigin() const
{
    return _httpsPort ? QStringLiteral("https://127.0.0.1:%1").arg(_httpsPort) : QString();
}

QString NtlmProxy::log() const
{
    QFile file(_folder.filePath(QStringLiteral("cache.log")));
    return file.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(file.readAll()) : QString();
}

QStringList NtlmProxy::answered() const
{
    QFile file(_folder.filePath(QStringLiteral("access.log")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines;
    for (const QByteArray& line : file.readAll().split('\n'))
        if (!line.isEmpty())
            lines.append(QString::fromLatin1(line));
    return lines;
}

QString NtlmProxy::configuration() const
{
    const QString folder = _folder.path();
    const QString page = QStringLiteral("127.0.0.1:%1").arg(_options.pagePort);
    const QString helper = ntlmAuthProgram() + QStringLiteral(" --password=") + _options.password;
    QString text = QStringLiteral("http_port 127.0.0.1:%1 accel defaultsite=%2 no-vhost\n").arg(_httpPort).arg(page);
    if (_httpsPort)
        text += QStringLiteral("https_port 127.0.0.1:%1 accel defaultsite=%2 no-vhost tls-cert=%3/cert.pem "
                               "tls-key=%3/key.pem\n")
                    .arg(_httpsPort)
                    .arg(page, folder);
    text += QStringLiteral("cache_peer 127.0.0.1 parent %1 0 no-query no-digest originserver name=page\n"
                           "cache_peer_access page allow all\n")
                .arg(_options.pagePort);
    // The negotiate line comes first, so that squid offers Negotiate before NTLM.
    text += QStringLiteral("auth_param negotiate program %1 --helper-protocol=gss-spnego\n"
                           "auth_param negotiate children 2 startup=1\n"
                           "auth_param ntlm program %1 --helper-protocol=squid-2.5-ntlmssp\n"
                           "auth_param ntlm children 4 startup=2\n")
                .arg(helper);
    if (_options.closesConnections)
        text += QStringLiteral("client_persistent_connections off\n");
    text += QStringLiteral("acl signedIn proxy_auth REQUIRED\n"
                           "http_access allow signedIn\n"
                           "http_access deny all\n"
                           "cache deny all\n"
                           "cache_mem 8 MB\n"
                           "icp_port 0\n"
                           "htcp_port 0\n"
                           "pinger_enable off\n"
                           "shutdown_lifetime 0 seconds\n"
                           "visible_hostname kelvane-test\n");
    text += QStringLiteral("pid_filename %1/squid.pid\n"
                           "buffered_logs off\n"
                           "logformat answered %rm %>Hs %ru\n"
                           "access_log stdio:%1/access.log answered\n"
                           "cache_log %1/cache.log\n"
                           "cache_store_log none\n"
                           "coredump_dir %1\n")
                .arg(folder);
    return text;
}

bool NtlmProxy::start()
{
    if (_squid)
        return false;
    if (!_folder.isValid()) {
        _error = QStringLiteral("no temporary folder");
        return false;
    }
    const bool https = !_options.certificatePem.isEmpty() && !_options.privateKeyPem.isEmpty();
    // Started again, it listens where it did, as a server that closed its connections.
    if (_httpPort == 0) {
        _httpPort = freePort();
        _httpsPort = https ? freePort() : 0;
    }
    const QString folder = _folder.path();
    if (https
        && (!write(folder + QStringLiteral("/cert.pem"), _options.certificatePem)
            || !write(folder + QStringLiteral("/key.pem"), _options.privateKeyPem))) {
        _error = QStringLiteral("cannot write the certificate");
        return false;
    }
    const QString configurationFile = folder + QStringLiteral("/squid.conf");
    if (!write(configurationFile, configuration().toUtf8())) {
        _error = QStringLiteral("cannot write the configuration");
        return false;
    }

    _squid = std::make_unique<QProcess>();
    _squid->setProcessChannelMode(QProcess::MergedChannels);
    _squid->start(squidProgram(),
                  {QStringLiteral("-N"), QStringLiteral("-d1"), QStringLiteral("-f"), configurationFile});
    // Squid says on its standard error when each port takes connections.
    const int wanted = https ? 2 : 1;
    QByteArray output;
    const QDeadlineTimer deadline(std::chrono::seconds(30));
    while (output.count("Accepting reverse-proxy") < wanted) {
        if (_squid->state() == QProcess::NotRunning || deadline.hasExpired()
            || !_squid->waitForReadyRead(int(deadline.remainingTime()))) {
            output += _squid->readAll();
            _error = QStringLiteral("squid did not start: ") + QString::fromLocal8Bit(output.right(2000));
            stop();
            return false;
        }
        output += _squid->readAll();
    }
    // Squid says so a little before its ports take connections.
    for (const quint16 port : {_httpPort, _httpsPort}) {
        if (port == 0)
            continue;
        while (!accepts(port)) {
            if (_squid->state() == QProcess::NotRunning || deadline.hasExpired()) {
                _error = QStringLiteral("squid took no connection: ") + log().right(2000);
                stop();
                return false;
            }
            _squid->waitForReadyRead(20);
        }
    }
    return true;
}

void NtlmProxy::stop()
{
    if (!_squid)
        return;
    if (_squid->state() != QProcess::NotRunning) {
        _squid->terminate();
        if (!_squid->waitForFinished(10000)) {
            _squid->kill();
            _squid->waitForFinished(5000);
        }
    }
    _squid.reset();
}

} // namespace kelvane::standin
