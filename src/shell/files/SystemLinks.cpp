#include "shell/files/SystemLinks.h"

#include "presenters/files/SharedFiles.h"

#include <QDir>
#include <QFileInfo>

namespace kelvane {

bool SystemLinks::isWebAddress(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() && (scheme == u"http" || scheme == u"https");
}

bool SystemLinks::mayOpenExternally(const QUrl& url)
{
    if (isWebAddress(url))
        return true;
    if (url.scheme().compare(u"mailto", Qt::CaseInsensitive) == 0)
        return url.isValid() && !url.path().isEmpty();
    if (!url.isLocalFile())
        return false;
    // Links resolved, so that a link in the shared folder cannot point out of it.
    const QString folder = QFileInfo(SharedFiles::folder()).canonicalFilePath();
    const QString file = QFileInfo(url.toLocalFile()).canonicalFilePath();
    return !folder.isEmpty() && !file.isEmpty() && file.startsWith(folder + u'/');
}

} // namespace kelvane
