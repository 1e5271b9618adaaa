#include "host/SharedFileOpener.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace kelvane::standin {

SharedFileOpener::SharedFileOpener(QString sharedFolder)
    : _sharedFolder(std::move(sharedFolder))
{}

int SharedFileOpener::open(const QString& path) const
{
    if (path.isEmpty() || path.contains(QChar(0)) || !QDir::isAbsolutePath(path))
        return 1001;
    // Both sides without links, so that neither ".." nor a link can lead out of the folder.
    const QString folder = QFileInfo(_sharedFolder).canonicalFilePath();
    const QFileInfo file(path);
    if (!file.exists()) {
        const QString parent = file.absoluteDir().canonicalPath();
        return !folder.isEmpty() && (parent == folder || parent.startsWith(folder + u'/')) ? 1002 : 1001;
    }
    const QString target = file.canonicalFilePath();
    if (folder.isEmpty() || !target.startsWith(folder + u'/'))
        return 1001;
    if (!QFileInfo(target).isFile())
        return 1002;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(target)) ? 0 : 2000;
}

} // namespace kelvane::standin
