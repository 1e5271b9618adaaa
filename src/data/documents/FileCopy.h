#pragma once

#include "data/IDataManager.h"

#include <QFile>
#include <QObject>
#include <QSaveFile>

namespace kelvane::datamanager {

/// Copies one file in blocks, one block a turn of the event loop, so that the screens stay live. The destination is
/// replaced only once the whole copy is written. Deletes itself when done.
class FileCopy final : public QObject
{
    Q_OBJECT

public:
    /// Callbacks that are not given are not called.
    static void start(const QString& source, const QString& destination, Callback<const QString&> success,
                      Callback<qint64, qint64> progress, ErrorCallback error);

private:
    FileCopy(const QString& source, const QString& destination);

    void step();
    void fail(const QFileDevice& file);
    void finish();

    QFile _source;
    QSaveFile _destination;
    qint64 _total = 0;
    qint64 _copied = 0;
    Callback<const QString&> _success;
    Callback<qint64, qint64> _progress;
    ErrorCallback _error;
};

} // namespace kelvane::datamanager
