#include "ntlm/PageServer.h"

namespace kelvane::standin {

PageServer::PageServer()
{
    const auto withBody = [this](const httplib::Request& request, httplib::Response& response,
                                 const httplib::ContentReader& content) {
        qint64 bytes = 0;
        content([&bytes](const char*, size_t length) {
            bytes += qint64(length);
            return true;
        });
        keep(request, bytes, response);
    };
    _server.Get(".*",
                [this](const httplib::Request& request, httplib::Response& response) { keep(request, 0, response); });
    _server.Post(".*", withBody).Put(".*", withBody);
    _server.set_keep_alive_max_count(1000);
    _port = quint16(_server.bind_to_any_port("127.0.0.1"));
    _thread = std::thread([this] { _server.listen_after_bind(); });
    while (!_server.is_running())
        std::this_thread::yield();
}

PageServer::~PageServer()
{
    _server.stop();
    _thread.join();
}

void PageServer::keep(const httplib::Request& request, qint64 bodyBytes, httplib::Response& response)
{
    {
        const std::lock_guard lock(_mutex);
        _received.push_back({QString::fromStdString(request.method), QString::fromStdString(request.path), bodyBytes});
    }
    response.set_content("<page>signed in</page>", "text/xml; charset=utf-8");
}

std::vector<PageServer::Received> PageServer::received() const
{
    const std::lock_guard lock(_mutex);
    return _received;
}

void PageServer::clear()
{
    const std::lock_guard lock(_mutex);
    _received.clear();
}

} // namespace kelvane::standin
