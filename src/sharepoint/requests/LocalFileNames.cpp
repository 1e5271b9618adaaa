/*
 * Accepts a file URL or a path and converts only what QUrl recognises as local; other text passes
 * unchanged.
 */
#include "sharepoint/requests/LocalFileNames.h"

#include <QFileInfo>
#include <QUrl>

namespace kelvane {

QString localFilePath(const QString& file)
{
    const QUrl url(file);
    return url.isLocalFile() ? url.toLocalFile() : file;
}

QString localFileName(const QString& file)
{
    return QFileInfo(localFilePath(file)).fileName();
}

} // namespace kelvane
