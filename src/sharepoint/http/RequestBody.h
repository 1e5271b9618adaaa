#pragma once

#include <QByteArray>
#include <QIODevice>

namespace kelvane {

/// The body of one request, as Qt reads it while sending.
///
/// Qt rewinds a body only to send its request again: after a challenge, and when the connection closed before any
/// answer came. A body that has no repeats left refuses the rewind once it was read whole, and Qt then ends the
/// reply with QNetworkReply::ContentReSendError instead of repeating a write that the server may have applied.
class RequestBody : public QIODevice
{
    Q_OBJECT

public:
    /// How often the body may be sent again, or unlimited.
    static constexpr int unlimited = -1;

    RequestBody(QByteArray bytes, int repeats, QObject* parent = nullptr);

    bool isSequential() const override { return false; }
    qint64 size() const override { return _bytes.size(); }
    bool seek(qint64 position) override;

    /// Whether Qt asked for the body again and was refused.
    bool repeatRefused() const { return _repeatRefused; }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 maxSize) override;

private:
    QByteArray _bytes;
    int _repeats;
    bool _readWhole = false;
    bool _repeatRefused = false;
};

} // namespace kelvane
