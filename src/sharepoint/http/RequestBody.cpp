#include "sharepoint/http/RequestBody.h"

#include <algorithm>
#include <cstring>

namespace kelvane {

RequestBody::RequestBody(QByteArray bytes, int repeats, QObject* parent)
    : QIODevice(parent)
    , _bytes(std::move(bytes))
    , _repeats(repeats)
{
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

bool RequestBody::seek(qint64 position)
{
    if (position < pos() && _readWhole) {
        if (_repeats == 0) {
            _repeatRefused = true;
            return false;
        }
        if (_repeats != unlimited)
            --_repeats;
        _readWhole = false;
    }
    return QIODevice::seek(position);
}

qint64 RequestBody::readData(char* data, qint64 maxSize)
{
    const qint64 count = std::clamp<qint64>(_bytes.size() - pos(), 0, maxSize);
    std::memcpy(data, _bytes.constData() + pos(), static_cast<size_t>(count));
    if (pos() + count >= _bytes.size())
        _readWhole = true;
    return count;
}

qint64 RequestBody::writeData(const char*, qint64)
{
    return -1;
}

} // namespace kelvane
