#pragma once

#include <QIODevice>

#include <memory>

namespace kelvane {

/// The body of one request, read from its source as Qt sends it, so that a file goes from the disk.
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

    /// The source is open for reading, at its start, and of a fixed size.
    RequestBody(std::unique_ptr<QIODevice> source, int repeats, QObject* parent = nullptr);
    ~RequestBody() override;

    bool isSequential() const override { return false; }
    qint64 size() const override { return _size; }
    bool seek(qint64 position) override;
    /// From now on no rewind is granted, however much of the body went.
    void refuseRepeats() { _refused = true; }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 maxSize) override;

private:
    std::unique_ptr<QIODevice> _source;
    qint64 _size;
    int _repeats;
    bool _readWhole = false;
    bool _refused = false;
};

} // namespace kelvane
