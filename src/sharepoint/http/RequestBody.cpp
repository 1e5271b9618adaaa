/*
 * Feeds one request body from its source and counts rewinds to tell a challenge from a lost
 * connection. seek raises _rewinds and readData resets it: two rewinds to the start without a read
 * between them mean a challenge, a single one before a read means a new connection.
 */
#include "sharepoint/http/RequestBody.h"

#include <utility>

namespace kelvane {

RequestBody::RequestBody(std::unique_ptr<QIODevice> source, int repeats, QObject* parent)
    : QIODevice(parent)
    , _source(std::move(source))
    , _size(_source->size())
    , _repeats(repeats)
{
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

RequestBody::~RequestBody() = default;

bool RequestBody::seek(qint64 position)
{
    if (position < pos()) {
        if (_refused)
            return false;
        // A repeat is spent only once the whole body was read: with _repeats at 1, the first such
        // rewind leaves 0 and the next is refused.
        if (_readWhole) {
            if (_repeats == 0)
                return false;
            if (_repeats != unlimited)
                --_repeats;
            _readWhole = false;
        }
        _rewinds = 1;
    } else if (position == 0 && _rewinds > 0 && ++_rewinds == 2 && _challenged && !_challenged()) {
        return false;
    }
    if (!_source->seek(position))
        return false;
    return QIODevice::seek(position);
}

qint64 RequestBody::readData(char* data, qint64 maxSize)
{
    if (std::exchange(_rewinds, 0) == 1 && _reconnected)
        _reconnected();
    const qint64 count = _source->read(data, std::min(maxSize, _size - pos()));
    if (count < 0) {
        setErrorString(_source->errorString());
        return -1;
    }
    if (pos() + count >= _size)
        _readWhole = true;
    return count;
}

qint64 RequestBody::writeData(const char*, qint64)
{
    return -1;
}

} // namespace kelvane
