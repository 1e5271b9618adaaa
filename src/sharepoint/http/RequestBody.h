#pragma once

#include <QIODevice>

#include <functional>
#include <memory>

namespace kelvane {

/// The body of one request, read from its source as Qt sends it, so that a file goes from the disk.
///
/// Qt rewinds a body only to send its request again: after a challenge, and when the connection closed before any
/// answer came. A body that has no repeats left refuses the rewind once it was read whole, and Qt then ends the
/// reply with QNetworkReply::ContentReSendError instead of repeating a write that the server may have applied.
///
/// Qt rewinds on its network thread's behalf while that thread waits, so the two hooks run before the request goes
/// again. After a challenge Qt rewinds once as it reads the 401 and once more, on a body not read since, as it sends
/// again; after a closed connection it only rewinds as it sends again.
class RequestBody : public QIODevice
{
    Q_OBJECT

public:
    /// How often the body may be sent again, or unlimited.
    static constexpr int unlimited = -1;

    /// The source is open for reading, at its start, and of a fixed size.
    RequestBody(std::unique_ptr<QIODevice> source, int repeats, QObject* parent = nullptr);
    ~RequestBody() override;

    bool isSequential() const override { return false; }
    qint64 size() const override { return _size; }
    bool seek(qint64 position) override;
    /// From now on no rewind is granted, however much of the body went.
    void refuseRepeats() { _refused = true; }
    /// Called as the request goes again in answer to a challenge; false refuses the rewind.
    void onChallenged(std::function<bool()> hook) { _challenged = std::move(hook); }
    /// Called as the request goes again, unchallenged, on a new connection after its own closed.
    void onReconnected(std::function<void()> hook) { _reconnected = std::move(hook); }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 maxSize) override;

private:
    std::unique_ptr<QIODevice> _source;
    qint64 _size;
    int _repeats;
    bool _readWhole = false;
    bool _refused = false;
    /// Rewinds since the body was last read.
    int _rewinds = 0;
    std::function<bool()> _challenged;
    std::function<void()> _reconnected;
};

} // namespace kelvane
