#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

namespace kelvane::standin {

/// A Windows sign-in server that we did not write: squid as a reverse proxy in front of a page on loopback, signing
/// its users in by NTLM through Samba's ntlm_auth. It offers Negotiate and then NTLM, as IIS does, and no Basic.
/// ntlm_auth runs on its own, without a domain controller: any user of any domain signs in with the one password.
class NtlmProxy
{
public:
    struct Options
    {
        QString password;
        /// The port of the page behind the proxy, on 127.0.0.1.
        quint16 pagePort = 0;
        /// PEM texts; an https port besides the http one when both are given.
        QByteArray certificatePem;
        QByteArray privateKeyPem;
        /// Whether squid closes each connection after its answer, as a server whose connections go idle between two
        /// requests; the handshake of a sign-in stays on its connection.
        bool closesConnections = false;
    };

    /// The programs that are not installed, of squid and ntlm_auth.
    static QStringList missingPrograms();

    explicit NtlmProxy(Options options);
    ~NtlmProxy();
    Q_DISABLE_COPY_MOVE(NtlmProxy)

    /// Starts squid on free loopback ports, or on the ones of its last start, and waits until it takes connections.
    /// False, with the reason in error(), when it does not.
    bool start();
    void stop();

    QString httpOrigin() const;
    /// Empty without a certificate.
    QString httpsOrigin() const;
    QString error() const { return _error; }
    /// Squid's own log, for a test that failed.
    QString log() const;
    /// Every request that squid answered so far, each as its method, status and address between blanks.
    QStringList answered() const;

private:
    QString configuration() const;

    Options _options;
    QTemporaryDir _folder;
    std::unique_ptr<QProcess> _squid;
    quint16 _httpPort = 0;
    quint16 _httpsPort = 0;
    QString _error;
};

} // namespace kelvane::standin
