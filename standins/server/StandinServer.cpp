#include "server/StandinServer.h"

#include "server/http/RequestHandler.h"
#include "server/http/ServerState.h"

#include <openssl/pem.h>

namespace kelvane::standin {
namespace {

std::unique_ptr<httplib::Server> makeServer(const ServerOptions& options)
{
    if (options.certificatePem.isEmpty() || options.privateKeyPem.isEmpty())
        return std::make_unique<httplib::Server>();
    BIO* certificateText = BIO_new_mem_buf(options.certificatePem.constData(), int(options.certificatePem.size()));
    BIO* keyText = BIO_new_mem_buf(options.privateKeyPem.constData(), int(options.privateKeyPem.size()));
    X509* certificate = PEM_read_bio_X509(certificateText, nullptr, nullptr, nullptr);
    EVP_PKEY* key = PEM_read_bio_PrivateKey(keyText, nullptr, nullptr, nullptr);
    std::unique_ptr<httplib::Server> server;
    if (certificate && key)
        server = std::make_unique<httplib::SSLServer>(certificate, key);
    X509_free(certificate);
    EVP_PKEY_free(key);
    BIO_free(certificateText);
    BIO_free(keyText);
    return server;
}

/// IIS compresses answers with gzip or deflate when asked, never with brotli or zstd; the library would pick brotli
/// at its highest quality for a client that offers it, which costs more than the whole answer is worth. So those
/// two are struck from what the client accepts before the library reads it to choose.
httplib::Server::HandlerResponse offerIisEncodings(const httplib::Request& request, httplib::Response&)
{
    // The library hands the request it owns and reads it again when it writes the answer.
    auto& headers = const_cast<httplib::Headers&>(request.headers);
    for (auto& [name, value] : headers) {
        if (QByteArray::fromStdString(name).compare("Accept-Encoding", Qt::CaseInsensitive) != 0)
            continue;
        QByteArrayList kept;
        for (const QByteArray& coding : QByteArray::fromStdString(value).split(',')) {
            const QByteArray token = coding.trimmed().split(';').value(0).trimmed().toLower();
            if (token != "br" && token != "zstd")
                kept.append(coding.trimmed());
        }
        value = kept.join(", ").toStdString();
    }
    return httplib::Server::HandlerResponse::Unhandled;
}

} // namespace

StandinServer::StandinServer(ServerOptions options)
    : _state(std::make_unique<ServerState>(std::move(options)))
{}

StandinServer::~StandinServer()
{
    stop();
}

bool StandinServer::start()
{
    if (_http)
        return false;
    _http = makeServer(_state->options);
    if (!_http || !_http->is_valid()) {
        _http.reset();
        return false;
    }
    _state->https = !_state->options.certificatePem.isEmpty();
    _state->faults.reopen();
    {
        const std::lock_guard lock(_state->modelMutex);
        for (const Account& account : _state->options.accounts)
            _state->userOf(account);
    }
    ServerState* state = _state.get();
    auto handler = [state](const httplib::Request& request, httplib::Response& response) {
        RequestHandler::handle(*state, request, response);
    };
    _http->Get(".*", handler).Post(".*", handler).Put(".*", handler).Delete(".*", handler);
    _http->set_pre_routing_handler(offerIisEncodings);
    // Answers go out as they are written; waiting for acknowledgements would slow every exchange on loopback.
    _http->set_tcp_nodelay(true);
    _http->set_keep_alive_max_count(1000);
    _http->set_keep_alive_timeout(Authenticator::keepAliveSeconds);
    _http->set_read_timeout(30);
    _http->set_write_timeout(30);

    // httplib's default lets a second server listen on a port already in use and share its connections. The address
    // may still be reused at once, so that a server started again finds its port free.
    _http->set_socket_options([](socket_t socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
    });
    // A server started again keeps its port, so that clients find it where it was.
    const quint16 wanted = _state->port != 0 ? _state->port : _state->options.port;
    const int port = wanted == 0 ? _http->bind_to_any_port("127.0.0.1")
                                 : (_http->bind_to_port("127.0.0.1", wanted) ? int(wanted) : -1);
    if (port <= 0) {
        _http.reset();
        return false;
    }
    _state->port = quint16(port);
    _thread = std::thread([server = _http.get()] { server->listen_after_bind(); });
    // A stop before the loop runs would be lost, and the loop would never end.
    while (!_http->is_running())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return true;
}

void StandinServer::stop()
{
    if (!_http)
        return;
    _state->faults.close();
    _http->stop();
    if (_thread.joinable())
        _thread.join();
    _http.reset();
}

quint16 StandinServer::port() const
{
    return _state->port;
}

bool StandinServer::isHttps() const
{
    return _state->https;
}

QString StandinServer::origin() const
{
    return (_state->https ? QStringLiteral("https://127.0.0.1:") : QStringLiteral("http://127.0.0.1:"))
        + QString::number(_state->port);
}

SiteModel& StandinServer::model()
{
    return _state->model;
}

FaultInjector& StandinServer::faults()
{
    return _state->faults;
}

RequestRecord& StandinServer::record()
{
    return _state->record;
}

SessionTable& StandinServer::sessions()
{
    return _state->sessions;
}

const ServerOptions& StandinServer::options() const
{
    return _state->options;
}

std::mutex& StandinServer::modelMutex()
{
    return _state->modelMutex;
}

} // namespace kelvane::standin
