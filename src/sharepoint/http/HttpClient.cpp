#include "sharepoint/http/HttpClient.h"

#include "base/errors/ErrorBase.h"
#include "domain/settings/GlobalSettingsManager.h"
#include "domain/util/Utilities.h"
#include "sharepoint/http/HttpSessions.h"
#include "sharepoint/http/RequestBody.h"

#include <QAuthenticator>
#include <QBuffer>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSysInfo>

namespace kelvane {

namespace {
/// How much of a streamed body may wait in memory for its listener.
constexpr qint64 streamReadBuffer = qint64(1024) * 1024;

constexpr int maximumRedirects = 10;
/// The opening request, an NTLM handshake, and Qt's resends after a closed connection fit well within this.
constexpr int maximumSends = 6;
/// On one connection: the challenge to the opening request and the one to the NTLM opening message. Qt shows none of
/// the server's 401s; a third challenge means that the server refused the opening message with a bare 401, and Qt
/// would send the same message again for ever.
constexpr int challengesPerConnection = 2;
/// A body that goes once signs its connection in first; a second sign-in covers a request that went on another
/// connection than the one signed in.
constexpr int maximumSignIns = 2;

QString hostOf(const QUrl& url)
{
    return HttpSessions::hostKey(url.toString());
}

bool isRedirect(int status)
{
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

/// Errors that Qt reports for an answer that arrived whole with a status of 4xx or 5xx.
bool isAnswered(QNetworkReply::NetworkError error)
{
    return error == QNetworkReply::NoError || (error >= QNetworkReply::ContentAccessDenied && error < 300)
        || (error >= QNetworkReply::InternalServerError && error < 500);
}

std::chrono::milliseconds idleTimeout()
{
    const int seconds = GlobalSettingsManager::getInstance().getGlobalSettings().maxTimeOut;
    return std::chrono::seconds(seconds > 0 ? seconds : GlobalSettingsManager::defaults().maxTimeOut);
}

} // namespace

HttpClient::HttpClient() = default;

HttpClient::~HttpClient()
{
    _done = true;
    if (_reply) {
        _reply->abort();
        _reply->deleteLater();
    }
}

void HttpClient::associateCookie(const QString& url, std::optional<QString> cookie)
{
    HttpSessions::instance().associateCookie(url, std::move(cookie));
}

std::optional<QString> HttpClient::getCookie(const QString& url)
{
    return HttpSessions::instance().cookie(url);
}

void HttpClient::removeAllAssociatedCookies()
{
    HttpSessions::instance().removeAllAssociatedCookies();
}

void HttpClient::setCredentials(const QString& site, const std::optional<QString>& domain, const QString& user,
                                const QString& password)
{
    _credentials =
        Credentials{hostOf(QUrl(site)), QUrl(site).scheme().toLower(), domain.value_or(QString()), user, password};
}

void HttpClient::setSessionAccount(const std::optional<QString>& domain, const QString& user)
{
    _sessionAccount = u"forms\n"_qs + domain.value_or(QString()) + u'\n' + user;
}

void HttpClient::post(const QString& url, const QByteArray& body, const Headers& headers)
{
    _kind = Kind::Post;
    _method = "POST";
    _body = body;
    _headers = headers;
    _headers.emplaceBack("Content-Type", "text/xml; charset=utf-8");
    send(QUrl(url));
}

AsyncOperationPtr HttpClient::stream(const QString& url)
{
    _kind = Kind::Stream;
    _method = "GET";
    auto operation = handle();
    send(QUrl(url));
    return operation;
}

AsyncOperationPtr HttpClient::upload(const QString& path, const QString& url)
{
    _file = std::make_unique<QFile>(path);
    if (!_file->open(QIODevice::ReadOnly | QIODevice::Unbuffered) || _file->isSequential())
        throw ErrorBase(ErrorCodeEnum::UnknownProblem, _file->errorString());
    _path = path;
    _kind = Kind::Upload;
    _method = "PUT";
    _headers.emplaceBack("Content-Type", "application/octet-stream");
    auto operation = handle();
    send(QUrl(url));
    return operation;
}

AsyncOperationPtr HttpClient::handle()
{
    auto operation = std::make_shared<AsyncOperation>();
    operation->overrideCancel = [client = QPointer<HttpClient>(this)] {
        if (client)
            client->cancel();
    };
    return operation;
}

bool HttpClient::mayAuthenticate(const QUrl& url) const
{
    return _credentials && hostOf(url) == _credentials->hostname
        && url.scheme().compare(_credentials->scheme, Qt::CaseInsensitive) == 0;
}

QString HttpClient::accountFor(const QUrl& url) const
{
    if (!mayAuthenticate(url))
        return _sessionAccount;
    return _credentials->domain + u'\n' + _credentials->user + u'\n' + _credentials->password;
}

QNetworkAccessManager& HttpClient::managerFor(const QUrl& url) const
{
    return HttpSessions::instance().manager(hostOf(url), accountFor(url));
}

bool HttpClient::basicGoesAhead(const QUrl& url) const
{
    return mayAuthenticate(url) && _credentials->domain.isEmpty()
        && url.scheme().compare(u"https", Qt::CaseInsensitive) == 0
        && !HttpSessions::instance().refusesBasic(hostOf(url), accountFor(url));
}

bool HttpClient::bodyGoesOnce() const
{
    return _kind == Kind::Upload || (_kind == Kind::Post && _sendOnce);
}

std::unique_ptr<QIODevice> HttpClient::takeBody()
{
    if (_kind != Kind::Upload) {
        auto buffer = std::make_unique<QBuffer>();
        buffer->setData(_body);
        buffer->open(QIODevice::ReadOnly);
        return buffer;
    }
    // The file opened by upload goes first; a request sent again opens it again.
    if (!_file) {
        _file = std::make_unique<QFile>(_path);
        _file->open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    return std::move(_file);
}

void HttpClient::send(const QUrl& url)
{
    if (_hops == 0) {
        _origin = url;
        _forcedCookie = getCookie(url.toString());
    }
    QNetworkRequest request(url);
    request.setSslConfiguration(HttpSessions::instance().sslConfiguration());
    // The system's name is read from a file of the system: once, not for every request.
    static const QString userAgent =
        QStringLiteral("Kelvane %1 %2").arg(Utilities::getAppVersion(), QSysInfo::prettyProductName());
    request.setHeader(QNetworkRequest::UserAgentHeader, userAgent);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    // A document is fetched as it is stored. Qt stops unpacking a body that shrank too well and ends the reply as if
    // it were whole, so a compressed text file would arrive cut.
    if (_kind == Kind::Stream)
        request.setRawHeader("Accept-Encoding", "identity");

    // A body that goes once cannot answer a challenge, since Qt answers by sending it again: a small request
    // without one signs the connection in first, and the body follows on the connection signed in.
    _signingIn = bodyGoesOnce() && mayAuthenticate(url) && !basicGoesAhead(url) && !_signedIn;
    if (_signingIn)
        ++_signIns;
    _basicSent = false;
    _challengeAnswered = false;
    _challenged = false;
    _sends = 0;
    _challenges = 0;
    _bytesSent = 0;
    if (basicGoesAhead(url)) {
        const QByteArray pair = (_credentials->user + u':' + _credentials->password).toUtf8();
        request.setRawHeader("Authorization", "Basic " + pair.toBase64());
        _basicSent = true;
    }
    if (!_signingIn)
        for (const auto& [name, value] : std::as_const(_headers))
            request.setRawHeader(name, value);

    // The forced cookie belongs to the host it was associated with; a redirect is never followed with it.
    if (_forcedCookie) {
        request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
        request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
        request.setRawHeader("Cookie", _forcedCookie->toUtf8());
    }

    QNetworkAccessManager& manager = managerFor(url);
    // A request still under way when the program ends goes with its manager, listeners and all.
    setParent(&manager);
    QObject::disconnect(_authentication);
    _authentication =
        connect(&manager, &QNetworkAccessManager::authenticationRequired, this, &HttpClient::onAuthenticationRequired);

    // A GET goes as one, not as a custom verb: only then does Qt hold the body back while the reader is behind.
    if (_signingIn) {
        _reply = manager.head(request);
    } else if (_method == "GET") {
        _reply = manager.get(request);
    } else {
        std::unique_ptr<QIODevice> source = takeBody();
        if (!source->isOpen()) {
            finish(HttpClientEvent::ioError(_status, source->errorString()));
            return;
        }
        // Qt sends a body again when its connection closed before any answer came, and to answer a challenge with
        // credentials it kept. A write may have been applied by then; a document put again only replaces itself.
        auto* body = new RequestBody(std::move(source), _sendOnce ? 0 : RequestBody::unlimited);
        body->onChallenged([client = QPointer(this)] { return client && client->answerChallenge(); });
        // A new connection after one that closed before the answer has a handshake of its own.
        body->onReconnected([client = QPointer(this)] {
            if (client)
                client->_challenges = 0;
        });
        request.setHeader(QNetworkRequest::ContentLengthHeader, body->size());
        _reply = manager.sendCustomRequest(request, _method, body);
        body->setParent(_reply);
        _bodyDevice = body;
    }
    // Without a limit the network thread reads a fast server's body into memory faster than it is written away.
    if (_kind == Kind::Stream)
        _reply->setReadBufferSize(streamReadBuffer);
    connect(_reply, &QNetworkReply::metaDataChanged, this, &HttpClient::onMetaData);
    connect(_reply, &QNetworkReply::readyRead, this, &HttpClient::onReadyRead);
    connect(_reply, &QNetworkReply::uploadProgress, this, [this](qint64 sent) {
        // Qt sends the body again after a challenge; only new bytes are progress.
        if (sent > _bytesSent) {
            _bytesSent = sent;
            armIdleAlarm();
        }
    });
    // Qt sends again when a connection closes before the answer; a server that closes every connection after the
    // sign-in would keep it sending for ever. A request without a body, whose challenges go unseen, also ends here
    // when the server refuses the NTLM opening message.
    const auto countSend = [this] {
        if (++_sends > maximumSends && !_done) {
            _resentTooOften = true;
            _reply->abort();
        }
    };
    connect(_reply, &QNetworkReply::requestSent, this, countSend);
    if (!_signingIn)
        connect(_reply, &QNetworkReply::requestSent, this, [this] {
            if (!std::exchange(_reported, true))
                dispatchEvent(HttpClientEvent::sent());
        });
    connect(_reply, &QNetworkReply::socketStartedConnecting, this, countSend);
    connect(_reply, &QNetworkReply::finished, this, &HttpClient::onFinished);
    armIdleAlarm();
}

void HttpClient::onAuthenticationRequired(QNetworkReply* reply, QAuthenticator* authenticator)
{
    // Leaving the authenticator empty makes Qt end the request with the server's 401.
    if (reply != _reply || !mayAuthenticate(reply->url()))
        return;
    // IIS refuses the Basic header where only Windows sign-in is on; the site's challenge is answered instead.
    if (_basicSent)
        HttpSessions::instance().setRefusesBasic(hostOf(reply->url()), accountFor(reply->url()));
    // The server took nothing of a challenged request: the connection signs in and the body goes again.
    if (bodyGoesOnce() && !_signingIn) {
        _challenged = true;
        if (_bodyDevice)
            _bodyDevice->refuseRepeats();
        return;
    }
    if (_challengeAnswered)
        return;
    _challengeAnswered = true;
    // A handshake of its own starts with the answer.
    _challenges = 0;
    // Qt keeps the authenticator of a handshake that its connection finished; given the same user and password
    // again it would take nothing as new and end the request in a 401. A user set anew starts the handshake over.
    authenticator->setUser(QString());
    // The domain is never sent; a user typed with a domain before a backslash goes as typed.
    authenticator->setUser(_credentials->user);
    authenticator->setPassword(_credentials->password);
}

bool HttpClient::answerChallenge()
{
    if (++_challenges <= challengesPerConnection)
        return true;
    _signInRefused = true;
    return false;
}

void HttpClient::onMetaData()
{
    armIdleAlarm();
    const QVariant status = _reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (status.isValid())
        _status = status.toInt();
}

void HttpClient::onReadyRead()
{
    armIdleAlarm();
    if (_kind != Kind::Stream || _done)
        return;
    // The body of a redirect that is followed is not the answer.
    if (isRedirect(_status) && followsRedirects()) {
        _reply->readAll();
        return;
    }
    const qint64 total = _reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
    while (!_done && _reply->bytesAvailable() > 0) {
        const QByteArray chunk = _reply->read(streamReadBuffer);
        if (chunk.isEmpty())
            return;
        _bytesLoaded += chunk.size();
        dispatchEvent(HttpClientEvent::streamProgress(_bytesLoaded, total, chunk));
    }
}

bool HttpClient::followsRedirects() const
{
    // A document redirected elsewhere is most often one whose session ended, sent to the sign-in page: following
    // it would store that page as the document, or report a PUT that the page swallowed as done.
    return _kind == Kind::Post && !_forcedCookie && !_refusesRedirects;
}

bool HttpClient::followRedirect()
{
    if (!followsRedirects() || !isRedirect(_status) || _hops >= maximumRedirects)
        return false;
    const QUrl location = _reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
    if (location.isEmpty())
        return false;
    const QUrl target = _reply->url().resolved(location);
    const bool downgrade = _reply->url().scheme() == u"https" && target.scheme() != u"https";
    if (downgrade || (target.scheme() != u"http" && target.scheme() != u"https"))
        return false;
    if (_status == 303 || ((_status == 301 || _status == 302) && _method == "POST")) {
        _method = "GET";
        _body.clear();
        _headers.removeIf(
            [](const auto& header) { return header.first.compare("Content-Type", Qt::CaseInsensitive) == 0; });
    }
    ++_hops;
    sendAgain(target);
    return true;
}

void HttpClient::sendAgain(const QUrl& url)
{
    _reply->disconnect(this);
    _reply->deleteLater();
    send(url);
}

void HttpClient::onFinished()
{
    if (_done || sender() != _reply)
        return;
    onMetaData();
    if (_timedOut) {
        finish(HttpClientEvent::ioError(_status, QStringLiteral("The server sent nothing for too long")));
        return;
    }
    if (_resentTooOften) {
        finish(HttpClientEvent::ioError(_status, QStringLiteral("The server closed the connection again and again")));
        return;
    }
    const QNetworkReply::NetworkError error = _reply->error();
    const bool answered = _reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid() && isAnswered(error);
    // The server refused the NTLM opening message, or the request was challenged again after its connection signed
    // in.
    if (_signInRefused || (_challenged && _signIns >= maximumSignIns)) {
        _status = 401;
        finish(HttpClientEvent::complete(_status, answered ? _reply->readAll() : QByteArray()));
        return;
    }
    if (_challenged || (_signingIn && answered && _status != 401)) {
        _signedIn = !_challenged;
        sendAgain(_reply->url());
        return;
    }
    if (answered && followRedirect())
        return;
    if (error == QNetworkReply::ContentReSendError) {
        finish(HttpClientEvent::ioError(
            _status,
            QStringLiteral("The connection closed before the answer came; the server may have made the change")));
        return;
    }
    if (!answered) {
        finish(HttpClientEvent::ioError(_status, _reply->errorString()));
        return;
    }
    if (_kind == Kind::Stream) {
        onReadyRead();
        if (_done)
            return;
        finish(HttpClientEvent::complete(_status, std::nullopt));
    } else {
        finish(HttpClientEvent::complete(_status, _reply->readAll()));
    }
}

void HttpClient::armIdleAlarm()
{
    if (_done)
        return;
    _idle = Clock::current().setAlarm(idleTimeout(), [this] { onIdle(); });
}

void HttpClient::onIdle()
{
    if (_done || !_reply)
        return;
    _timedOut = true;
    _reply->abort();
}

void HttpClient::cancel()
{
    if (_done)
        return;
    _done = true;
    _idle.reset();
    if (_reply) {
        _reply->abort();
        _reply->deleteLater();
    }
    deleteLater();
}

void HttpClient::finish(const HttpClientEvent& event)
{
    _done = true;
    _idle.reset();
    if (_reply)
        _reply->deleteLater();
    dispatchEvent(event);
    deleteLater();
}

} // namespace kelvane
