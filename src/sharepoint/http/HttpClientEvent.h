#pragma once

#include "base/async/EventDispatcher.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <utility>

namespace kelvane {

/// What an HttpClient reports: the end of its request, a failure, a chunk of a streamed body, or that the request
/// has gone out.
class HttpClientEvent final : public Event
{
public:
    static inline const QString COMPLETE = QStringLiteral("COMPLETE");
    static inline const QString IO_ERROR = QStringLiteral("IO_ERROR");
    static inline const QString STREAM_PROGRESS = QStringLiteral("STREAM_PROGRESS");
    static inline const QString SENT = QStringLiteral("SENT");

    /// The whole answer has arrived, whatever its status. body is its bytes, absent for a stream.
    static HttpClientEvent complete(int status, std::optional<QByteArray> body)
    {
        HttpClientEvent event(COMPLETE);
        event._status = status;
        event._body = std::move(body);
        return event;
    }

    /// The exchange failed; status is the last one seen, -1 when none was.
    static HttpClientEvent ioError(int status, QString text)
    {
        HttpClientEvent event(IO_ERROR);
        event._status = status;
        event._data = std::move(text);
        return event;
    }

    /// The bytes since the previous chunk. bytesTotal is the announced length, 0 when none was announced.
    static HttpClientEvent streamProgress(qint64 bytesLoaded, qint64 bytesTotal, QByteArray chunk)
    {
        HttpClientEvent event(STREAM_PROGRESS);
        event._bytesLoaded = bytesLoaded;
        event._bytesTotal = bytesTotal;
        event._binaryData = std::move(chunk);
        return event;
    }

    /// The request itself, its body and all, has gone out for the first time; the sign-in before it does not count.
    static HttpClientEvent sent() { return HttpClientEvent(SENT); }

    int status() const { return _status; }
    /// The body of a complete answer as UTF-8 text, or the text of a failure.
    std::optional<QString> data() const { return _body ? std::optional(QString::fromUtf8(*_body)) : _data; }
    /// The body of a complete answer as it came, empty for a stream and a failure. It is handed over, not copied,
    /// so that a large answer is held once: after this the event's body is empty for every listener.
    QByteArray takeBody() const { return std::exchange(_body, std::nullopt).value_or(QByteArray()); }
    const QByteArray& binaryData() const { return _binaryData; }
    qint64 bytesLoaded() const { return _bytesLoaded; }
    qint64 bytesTotal() const { return _bytesTotal; }

private:
    using Event::Event;

    int _status = -1;
    std::optional<QString> _data;
    mutable std::optional<QByteArray> _body;
    QByteArray _binaryData;
    qint64 _bytesLoaded = -1;
    qint64 _bytesTotal = -1;
};

} // namespace kelvane
