#include "data/documents/CacheFiles.h"

#include "domain/util/Utilities.h"

#include <QDir>
#include <QUrl>

namespace kelvane::datamanager {

QString cachedFileName(const QString& url)
{
    // Cut while still encoded, so that an encoded "/" stays part of the name.
    const QString path = QUrl(url).path(QUrl::FullyEncoded);
    const QString last = path.mid(path.lastIndexOf(u'/') + 1);
    return Utilities::safePathComponent(QUrl::fromPercentEncoding(last.toUtf8()));
}

std::optional<QString> localFilesFolder(const std::optional<QString>& subFolder)
{
    const QString root = QDir::cleanPath(Utilities::getLocalFilesPath());
    if (!subFolder || subFolder->isEmpty())
        return root;
    const QString folder = QDir::cleanPath(root + u'/' + *subFolder);
    if (!folder.startsWith(root + u'/'))
        return std::nullopt;
    return folder;
}

} // namespace kelvane::datamanager
