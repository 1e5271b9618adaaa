/*
 * Turns a request into an account, or fills the response with a refusal. In Windows mode
 * authenticate reads the Authorization header, and an NTLM sign-in spans several requests on one
 * connection; in the other modes it looks the cookie up in the shared SessionTable. NTLM progress
 * is held in _connections under _mutex: a type 1 token has to store a challenge there before a
 * type 3 token can be checked against it. Names from both kinds of sign-in are resolved by the
 * same account lookup.
 */
#include "server/auth/Authenticator.h"

#include "server/auth/NtlmVerifier.h"

#include <QRandomGenerator>
#include <QUrl>

namespace kelvane::standin {
namespace {

QString connectionKey(const httplib::Request& request)
{
    return QString::fromStdString(request.remote_addr) + u':' + QString::number(request.remote_port) + u'>'
        + QString::number(request.local_port);
}

} // namespace

Authenticator::Authenticator(const ServerOptions& options, SessionTable& sessions)
    : _options(options)
    , _sessions(sessions)
{}

QString Authenticator::cookieName() const
{
    return _options.signIn == SignInMode::Forms ? QStringLiteral(".ASPXAUTH") : QStringLiteral("FedAuth");
}

QString Authenticator::cookie(const httplib::Request& request, const QString& name)
{
    const size_t count = request.get_header_value_count("Cookie");
    for (size_t index = 0; index < count; ++index)
        for (const QString& pair : QString::fromStdString(request.get_header_value("Cookie", index)).split(u';')) {
            const QString trimmed = pair.trimmed();
            // The "=" keeps a name from matching a longer one that starts the same way. For
            // "FedAuth" the pair " FedAuth=abc" gives "abc"; the first match wins and the value is
            // not decoded.
            if (trimmed.startsWith(name + u'='))
                return trimmed.mid(name.size() + 1);
        }
    return {};
}

// The pointer leads into _options.accounts, so it holds only while that list is unchanged; the
// callers copy the account before handing it on.
const Account* Authenticator::account(const QString& login, const QString& domain) const
{
    QString user = login;
    QString userDomain = domain;
    // A domain inside the login replaces the one passed in: "TEAM\ann" is looked up as user "ann"
    // in domain "TEAM".
    if (user.contains(u'\\')) {
        userDomain = user.section(u'\\', 0, 0);
        user = user.section(u'\\', 1);
    }
    // An empty domain passes, so a bare login is enough; any other has to equal the configured
    // one, apart from case.
    if (!userDomain.isEmpty() && userDomain.compare(_options.domain, Qt::CaseInsensitive) != 0)
        return nullptr;
    // Only the part after the last backslash is compared, so accounts may be configured with or
    // without a domain prefix.
    for (const Account& candidate : _options.accounts)
        if (candidate.login.section(u'\\', -1).compare(user, Qt::CaseInsensitive) == 0)
            return &candidate;
    return nullptr;
}

std::optional<Account> Authenticator::checkPassword(const QString& login, const QString& password) const
{
    const Account* found = account(login, {});
    // The password is compared exactly, while the login is matched without regard to case.
    if (!found || found->password != password)
        return std::nullopt;
    return *found;
}

std::optional<Account> Authenticator::authenticate(const httplib::Request& request, httplib::Response& response)
{
    if (_options.signIn == SignInMode::Windows)
        return windows(request, response);
    // A live session is not enough: its login must still resolve to a configured account, or the
    // request is refused like one without a session.
    if (const auto login = _sessions.find(cookie(request, cookieName())))
        if (const Account* found = account(*login, {}))
            return *found;
    refuseWithoutSession(request, response);
    return std::nullopt;
}

void Authenticator::refuseWithoutSession(const httplib::Request& request, httplib::Response& response) const
{
    if (_options.signIn == SignInMode::Forms) {
        // The slashes are encoded too, so the path stays a single query value: "/sites/a b"
        // becomes "%2Fsites%2Fa%20b".
        const QByteArray back = QUrl::toPercentEncoding(QString::fromStdString(request.path));
        response.status = 302;
        response.set_header("Location", "/_layouts/login.aspx?ReturnUrl=" + back.toStdString());
        response.set_content("", "text/html");
        return;
    }
    // All three signs are needed. A SOAP call or a client that does not ask for HTML falls through
    // to the 403, since following a redirect would hand it a page in place of its answer.
    const bool browser = request.method == "GET" && !request.has_header("SOAPAction")
        && request.get_header_value("Accept").find("text/html") != std::string::npos;
    if (browser) {
        // A browser is sent to the sign-in page, which sets the cookie and comes back.
        const QByteArray back = QUrl::toPercentEncoding(QString::fromStdString(request.path));
        response.status = 302;
        response.set_header("Location", "/_forms/default.aspx?ReturnUrl=" + back.toStdString());
        response.set_content("", "text/html");
        return;
    }
    response.status = 403;
    response.set_header("X-Forms_Based_Auth_Required", "/_forms/default.aspx?ReturnUrl=/_layouts/Error.aspx");
    response.set_header("X-MSDAVEXT_Error",
                        "917656; Access denied. Before opening files in this location, you must "
                        "first browse to the web site and select the option to login automatically.");
    response.set_content("403 FORBIDDEN", "text/plain");
}

void Authenticator::challenge(httplib::Response& response) const
{
    response.status = 401;
    // set_header adds a header line and does not replace an earlier one of the same name, so the
    // client sees every scheme on offer.
    if (_options.ntlm) {
        response.set_header("WWW-Authenticate", "Negotiate");
        response.set_header("WWW-Authenticate", "NTLM");
    }
    if (_options.basic)
        response.set_header("WWW-Authenticate", "Basic realm=\"127.0.0.1\"");
    response.set_content("401 UNAUTHORIZED", "text/plain");
}

std::optional<Account> Authenticator::windows(const httplib::Request& request, httplib::Response& response)
{
    const QString key = connectionKey(request);
    const QString authorization = QString::fromStdString(request.get_header_value("Authorization")).trimmed();
    // Without an Authorization header both scheme and payload are empty, no scheme matches, and
    // the connection lookup below decides.
    const QString scheme = authorization.section(u' ', 0, 0);
    const QByteArray payload = authorization.section(u' ', 1).trimmed().toLatin1();

    const bool ntlmScheme =
        scheme.compare(u"NTLM", Qt::CaseInsensitive) == 0 || scheme.compare(u"Negotiate", Qt::CaseInsensitive) == 0;
    if (ntlmScheme && _options.ntlm) {
        // ntlm takes _mutex itself, and the mutex is not recursive, so this call must stay outside
        // any lock on it.
        if (const auto token = QByteArray::fromBase64Encoding(payload, QByteArray::AbortOnBase64DecodingErrors))
            return ntlm(scheme, *token, key, response);
        challenge(response);
        return std::nullopt;
    }
    if (_options.basic && scheme.compare(u"Basic", Qt::CaseInsensitive) == 0) {
        if (const auto found = basic(payload))
            return found;
        challenge(response);
        return std::nullopt;
    }
    {
        // A connection that signed in by NTLM stays signed in while it is kept open.
        const std::lock_guard lock(_mutex);
        // Stale entries go before the lookup, so that an old sign-in is not found under a reused
        // port. secsTo counts whole seconds: with a limit of 3, an entry idle for 3.9 seconds
        // stays and one idle for 4 goes.
        const QDateTime now = QDateTime::currentDateTimeUtc();
        for (auto connection = _connections.begin(); connection != _connections.end();)
            connection = connection->lastSeen.secsTo(now) > keepAliveSeconds ? _connections.erase(connection)
                                                                             : std::next(connection);
        // An entry without an account is a handshake still waiting for its type 3 message and does
        // not count as signed in. Each hit renews lastSeen.
        if (auto connection = _connections.find(key); connection != _connections.end() && connection->account) {
            connection->lastSeen = now;
            return connection->account;
        }
    }
    challenge(response);
    return std::nullopt;
}

std::optional<Account> Authenticator::basic(const QByteArray& credentials) const
{
    // Line breaks or other stray characters make the header invalid, as they do for real servers.
    const auto decoded = QByteArray::fromBase64Encoding(credentials, QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return std::nullopt;
    const QString text = QString::fromUtf8(*decoded);
    // Only the first colon separates, so a password may contain more: "ann:a:b" is user "ann" with
    // password "a:b".
    const qsizetype colon = text.indexOf(u':');
    if (colon < 0)
        return std::nullopt;
    const Account* found = account(text.left(colon), {});
    if (!found || found->password != text.mid(colon + 1))
        return std::nullopt;
    return *found;
}

std::optional<Account> Authenticator::ntlm(const QString& scheme, const QByteArray& token, const QString& key,
                                           httplib::Response& response)
{
    // Held to the end, so that finding, using and erasing the entry are one step for other
    // requests.
    const std::lock_guard lock(_mutex);
    const int type = NtlmVerifier::messageType(token);
    if (type == 1 && _options.refuseNtlmOpening) {
        _connections.remove(key);
        challenge(response);
        return std::nullopt;
    }
    if (type == 1) {
        QByteArray serverChallenge(8, Qt::Uninitialized);
        QRandomGenerator::system()->generate(serverChallenge.begin(), serverChallenge.end());
        // A new opening overwrites the whole entry, which also ends an earlier sign-in on this
        // connection.
        _connections[key] = {serverChallenge, std::nullopt, QDateTime::currentDateTimeUtc()};
        const QByteArray message =
            NtlmVerifier::challenge(serverChallenge, _options.domain, QStringLiteral("SPSERVER"));
        response.status = 401;
        // The reply repeats the scheme name the client used, NTLM or Negotiate, in front of the
        // message.
        response.set_header("WWW-Authenticate", (scheme + u' ').toStdString() + message.toBase64().toStdString());
        response.set_content("401 UNAUTHORIZED", "text/plain");
        return std::nullopt;
    }
    const auto connection = _connections.find(key);
    const auto message = NtlmVerifier::readAuthenticate(token);
    if (type == 3 && message && connection != _connections.end() && !connection->challenge.isEmpty()) {
        const QByteArray serverChallenge = connection->challenge;
        // Cleared before the check, so each challenge serves one answer; a second type 3 message
        // finds it empty and fails.
        connection->challenge.clear();
        const Account* found = account(message->user, message->domain);
        if (found && NtlmVerifier::verify(*message, serverChallenge, found->password)) {
            connection->account = *found;
            connection->lastSeen = QDateTime::currentDateTimeUtc();
            return *found;
        }
    }
    // A wrong password, a message out of order or an unknown type drops the state, an earlier
    // sign-in included. The client has to begin again with type 1.
    if (connection != _connections.end())
        _connections.erase(connection);
    challenge(response);
    return std::nullopt;
}

} // namespace kelvane::standin
