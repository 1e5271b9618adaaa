#include "sharepoint/http/HttpClient.h"

#include "base/errors/ErrorBase.h"
#include "domain/settings/GlobalSettingsManager.h"
#include "domain/util/Utilities.h"
#include "sharepoint/http/HttpSessions.h"
#include "sharepoint/http/RequestBody.h"

#include <QAuthenticator>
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
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw ErrorBase(ErrorCodeEnum::UnknownProblem, file.errorString());
    _body = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw ErrorBase(ErrorCodeEnum::UnknownProblem, file.errorString());
    file.close();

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

QNetworkAccessManager& HttpClient::managerFor(const QUrl& url) const
{
    QString account = _sessionAccount;
    if (mayAuthenticate(url))
        account = _credentials->domain + u'\n' + _credentials->user + u'\n' + _credentials->password;
    return HttpSessions::instance().manager(hostOf(url), account);
}

void HttpClient::send(const QUrl& url)
{
    if (_hops == 0) {
        _origin = url;
        _forcedCookie = getCookie(url.toString());
    }
    QNetworkRequest request(url);
    request.setSslConfiguration(HttpSessions::instance().sslConfiguration());
    request.setHeader(QNetworkRequest::UserAgentHeader,
                      QStringLiteral("Kelvane %1 %2").arg(Utilities::getAppVersion(), QSysInfo::prettyProductName()));
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    // A document is fetched as it is stored. Qt stops unpacking a body that shrank too well and ends the reply as if
    // it were whole, so a compressed text file would arrive cut.
    if (_kind == Kind::Stream)
        request.setRawHeader("Accept-Encoding", "identity");

    _basicSent = false;
    _challengeAnswered = false;
    _sends = 0;
    _bytesSent = 0;
    if (mayAuthenticate(url) && _credentials->domain.isEmpty()
        && url.scheme().compare(u"https", Qt::CaseInsensitive) == 0) {
        const QByteArray pair = (_credentials->user + u':' + _credentials->password).toUtf8();
        request.setRawHeader("Authorization", "Basic " + pair.toBase64());
        _basicSent = true;
    }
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
    if (_method == "GET") {
        _reply = manager.get(request);
    } else {
        // Qt sends a request again, unseen, to answer a server's challenge, with credentials it may have kept. A
        // request sent once therefore goes out again only where a challenge may come: with credentials and without
        // the Basic header sent up front.
        const bool challengeable = mayAuthenticate(url) && !_basicSent;
        auto* body = new RequestBody(_body, !_sendOnce || challengeable ? RequestBody::unlimited : 0);
        request.setHeader(QNetworkRequest::ContentLengthHeader, body->size());
        _reply = manager.sendCustomRequest(request, _method, body);
        body->setParent(_reply);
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
    // Qt answers a challenge with cached credentials and sends again when a connection closes before the
    // answer; a server that closes every connection after the sign-in would keep it sending for ever.
    const auto countSend = [this] {
        if (++_sends > maximumSends && !_done) {
            _resentTooOften = true;
            _reply->abort();
        }
    };
    connect(_reply, &QNetworkReply::requestSent, this, countSend);
    connect(_reply, &QNetworkReply::socketStartedConnecting, this, countSend);
    connect(_reply, &QNetworkReply::finished, this, &HttpClient::onFinished);
    armIdleAlarm();
}

void HttpClient::onAuthenticationRequired(QNetworkReply* reply, QAuthenticator* authenticator)
{
    // Leaving the authenticator empty makes Qt end the request with the server's 401.
    if (reply != _reply || _basicSent || _challengeAnswered || !mayAuthenticate(reply->url()))
        return;
    _challengeAnswered = true;
    const auto& credentials = *_credentials;
    authenticator->setUser(credentials.domain.isEmpty() ? credentials.user
                                                        : credentials.domain + u'\\' + credentials.user);
    authenticator->setPassword(credentials.password);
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
    _reply->disconnect(this);
    _reply->deleteLater();
    send(target);
    return true;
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
        finish(HttpClientEvent::complete(_status, QString::fromUtf8(_reply->readAll())));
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
