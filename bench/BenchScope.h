#pragma once

#include "base/ApplicationScope.h"
#include "base/time/SystemClock.h"

#include <QTemporaryDir>

namespace kelvane::bench {

/// A run of the program in a temporary folder, on the system's clock.
class BenchScope
{
public:
    BenchScope()
        : _scope(AppFolders{_root.filePath(QStringLiteral("storage")), _root.filePath(QStringLiteral("documents"))},
                 _clock)
    {}

    QString path(const QString& name) const { return _root.filePath(name); }

private:
    QTemporaryDir _root;
    SystemClock _clock;
    ApplicationScope _scope;
};

} // namespace kelvane::bench
