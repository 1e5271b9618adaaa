#pragma once

#include "base/async/AsyncOperation.h"
#include "base/async/EventDispatcher.h"
#include "base/time/Clock.h"
#include "sharepoint/http/HttpClientEvent.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QPointer>
#include <QUrl>

#include <memory>
#include <optional>

class QFile;
class QIODevice;
class QNetworkAccessManager;
class QNetworkReply;
class QAuthenticator;

namespace kelvane {

class RequestBody;

/// One HTTP request, reported through HttpClientEvents: a POST whose answer comes whole, a GET whose body comes in
/// chunks, or a PUT of a local file.
///
/// Make a client, optionally set credentials, add the listeners, then call exactly one of post, stream or upload.
/// It ends in exactly one COMPLETE or IO_ERROR, or in nothing after a cancel, and then deletes itself. Before that it
/// dispatches SENT once, when the request has first gone out whole.
///
/// Credentials go only to the scheme and host they were set for: the Basic header over https when no domain is given,
/// and otherwise the answer to that host's challenge, once per request. A host that refused the Basic header gets the
/// answer to its challenge from then on. The domain is never sent. A cookie associated with the request's origin is
/// sent instead of the stored cookies, and redirects are then not followed. Stored cookies go only to the origin and
/// account that set them. Only a post follows redirects: a GET or PUT ends in the redirect's own status. Redirects to
/// another scheme or host carry neither credentials nor the forced cookie; one from https to http is not followed.
/// Certificates are always verified.
///
/// A server that answers the NTLM opening message with a bare 401 has refused the sign-in: a request with a body ends
/// in COMPLETE with status 401 once that message went twice on its connection. One without a body, whose handshake
/// Qt does not show, ends in IO_ERROR after a few sends, as a request whose connections the server closes again and
/// again does. A connection that closed signs in again on the next.
class HttpClient : public EventDispatcher
{
    Q_OBJECT

public:
    using Headers = QList<QPair<QByteArray, QByteArray>>;

    HttpClient();
    ~HttpClient() override;

    /// The cookie sent as it stands to every request to the URL's scheme and host[:port], compared in lower case; none
    /// removes it.
    static void associateCookie(const QString& url, std::optional<QString> cookie);
    static std::optional<QString> getCookie(const QString& url);
    static void removeAllAssociatedCookies();

    /// Only the scheme and host[:port] of site, the address of the site that they belong to, may see the credentials:
    /// an https site's go to no plain http address, not even to answer its challenge. A domain only decides that no
    /// Basic header is sent.
    void setCredentials(const QString& site, const std::optional<QString>& domain, const QString& user,
                        const QString& password);
    bool credentialsSet() const { return _credentials.has_value(); }
    /// The forms account whose session cookies the request carries and keeps, without credentials of its own: two
    /// accounts on one host keep apart cookie stores, so neither's session goes with the other's requests. A new
    /// password keeps the account's session.
    void setSessionAccount(const std::optional<QString>& domain, const QString& user);

    /// Sends the request at most once: when its connection closes before the answer, it ends in IO_ERROR instead of
    /// going out again, since the server may have applied it. Where the server challenges the sign-in, a HEAD of
    /// the same address signs the connection in first, so that the request itself is never challenged.
    void sendOnce() { _sendOnce = true; }

    /// A redirect ends the request in its own status instead of being followed: for a body that carries credentials,
    /// which must reach the address they were meant for or nobody.
    void refuseRedirects() { _refusesRedirects = true; }

    /// The last status the server answered with; -1 until it answered.
    int httpStatus() const { return _status; }

    /// Sends the XML text as "text/xml; charset=utf-8", after the given headers. COMPLETE carries the answer's text.
    void post(const QString& url, const QByteArray& body, const Headers& headers = {});
    /// A GET whose chunks, joined in order, are the body. Cancelling the handle closes the connection.
    AsyncOperationPtr stream(const QString& url);
    /// A PUT of the whole file as "application/octet-stream", read from the disk as it goes. Throws ErrorBase, having
    /// sent nothing, when the file cannot be opened. Where the server challenges the sign-in, a HEAD of the same
    /// address signs the connection in first, so that the body goes once. COMPLETE carries the answer's text.
    AsyncOperationPtr upload(const QString& path, const QString& url);

private:
    struct Credentials
    {
        QString hostname;
        QString scheme;
        QString domain;
        QString user;
        QString password;
    };

    enum class Kind { Post, Stream, Upload };

    AsyncOperationPtr handle();
    void send(const QUrl& url);
    QString accountFor(const QUrl& url) const;
    QNetworkAccessManager& managerFor(const QUrl& url) const;
    bool mayAuthenticate(const QUrl& url) const;
    bool basicGoesAhead(const QUrl& url) const;
    bool bodyGoesOnce() const;
    std::unique_ptr<QIODevice> takeBody();
    void sendAgain(const QUrl& url);
    bool followsRedirects() const;
    bool followRedirect();
    void onMetaData();
    void onReadyRead();
    void onFinished();
    void onAuthenticationRequired(QNetworkReply* reply, QAuthenticator* authenticator);
    /// Whether the body may go again in answer to another challenge on its connection.
    bool answerChallenge();
    void armIdleAlarm();
    void onIdle();
    void cancel();
    void finish(const HttpClientEvent& event);

    Kind _kind = Kind::Post;
    std::optional<Credentials> _credentials;
    QString _sessionAccount;
    QByteArray _method;
    QByteArray _body;
    QString _path;
    std::unique_ptr<QFile> _file;
    QPointer<RequestBody> _bodyDevice;
    Headers _headers;
    QUrl _origin;
    std::optional<QString> _forcedCookie;
    QPointer<QNetworkReply> _reply;
    QMetaObject::Connection _authentication;
    std::unique_ptr<Clock::Alarm> _idle;
    int _status = -1;
    int _hops = 0;
    int _sends = 0;
    int _challenges = 0;
    int _signIns = 0;
    qint64 _bytesSent = 0;
    qint64 _bytesLoaded = 0;
    bool _sendOnce = false;
    bool _refusesRedirects = false;
    bool _basicSent = false;
    bool _challengeAnswered = false;
    bool _challenged = false;
    bool _signingIn = false;
    bool _signedIn = false;
    bool _signInRefused = false;
    bool _timedOut = false;
    bool _resentTooOften = false;
    bool _done = false;
    /// SENT was dispatched.
    bool _reported = false;
};

} // namespace kelvane
