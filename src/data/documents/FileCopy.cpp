/*
 * Copies a file through a chain of queued steps on one heap object. Opening, reading, writing and
 * committing all end in either finish or fail, each of which calls its callback and then schedules
 * the deletion.
 */
#include "data/documents/FileCopy.h"

#include <QMetaObject>

namespace kelvane::datamanager {

namespace {
constexpr qint64 blockSize = qint64(256) * 1024;
}

FileCopy::FileCopy(const QString& source, const QString& destination)
    : _source(source)
    , _destination(destination)
{}

void FileCopy::start(const QString& source, const QString& destination, Callback<const QString&> success,
                     Callback<qint64, qint64> progress, ErrorCallback error)
{
    auto* copy = new FileCopy(source, destination);
    copy->_success = std::move(success);
    copy->_progress = std::move(progress);
    copy->_error = std::move(error);
    // Queued, so that no callback runs before start has returned, even when a file cannot be
    // opened.
    QMetaObject::invokeMethod(
        copy,
        [copy] {
            if (!copy->_source.open(QIODevice::ReadOnly))
                return copy->fail(copy->_source);
            if (!copy->_destination.open(QIODevice::WriteOnly))
                return copy->fail(copy->_destination);
            copy->_total = copy->_source.size();
            copy->step();
        },
        Qt::QueuedConnection);
}

void FileCopy::step()
{
    // An empty block can mean the end or a failed read, so the error is checked before the block
    // is used.
    const QByteArray block = _source.read(blockSize);
    if (_source.error() != QFileDevice::NoError)
        return fail(_source);
    if (!block.isEmpty() && _destination.write(block) != block.size())
        return fail(_destination);
    _copied += block.size();
    if (_progress)
        _progress(_total, _copied);
    // A file of 600 KiB takes three steps, of 256, 256 and 88 KiB; an empty one finishes in its
    // first.
    if (block.isEmpty() || _source.atEnd())
        return finish();
    QMetaObject::invokeMethod(this, &FileCopy::step, Qt::QueuedConnection);
}

void FileCopy::finish()
{
    if (!_destination.commit())
        return fail(_destination);
    if (_success)
        _success(_destination.fileName());
    deleteLater();
}

void FileCopy::fail(const QFileDevice& file)
{
    // Read before the cancelling below, which sets an error of its own on an open destination.
    const FileCopyFailure failure{.id = static_cast<int>(file.error()),
                                  .text = QStringLiteral("%1: %2").arg(file.fileName(), file.errorString())};
    _destination.cancelWriting();
    if (_error)
        _error(*DataManagerError::Factory(failure));
    deleteLater();
}

} // namespace kelvane::datamanager
