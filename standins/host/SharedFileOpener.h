#pragma once

#include <QString>

namespace kelvane::standin {

/// Opens files of the shared folder with the desktop's handler, and nothing else.
class SharedFileOpener
{
public:
    explicit SharedFileOpener(QString sharedFolder);

    /// 0 when the handler took the file; 1001 for a path outside the shared folder, or one that is not absolute;
    /// 1002 when no file is there; 2000 when the desktop could not open it.
    int open(const QString& path) const;

private:
    QString _sharedFolder;
};

} // namespace kelvane::standin
