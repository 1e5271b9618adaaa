/*
 * Hands files to other programs, through the native host or the system's handler, and maps names
 * to paths in the shared folder.
 */
#include "shell/files/FileManagement.h"

#include "base/errors/ErrorBase.h"
#include "presenters/files/SharedFiles.h"
#include "shell/host/Android.h"

namespace kelvane {

FileManagement::FileManagement(std::function<bool(const QUrl&)> openUrl)
    : _openUrl(std::move(openUrl))
{}

bool FileManagement::fileSupported(const std::optional<QFileInfo>&) const
{
    return true;
}

void FileManagement::openIn(const QFileInfo& file, Callback<int> onError)
{
    // Checked on each call, because support is settled by an answer that arrives after start-up.
    if (Android::isSupported()) {
        Android::openFile(file.absoluteFilePath(), std::move(onError));
        return;
    }
    const QUrl url = QUrl::fromLocalFile(file.absoluteFilePath());
    // A missing handler counts as a refusal. onError is not used on this path, so the caller has
    // to catch the exception.
    if (!_openUrl || !_openUrl(url))
        throw ErrorBase(ErrorCodeEnum::UnknownProblem, u"No program took "_qs + url.toString());
}

QFileInfo FileManagement::resolvePath(const QString& name) const
{
    return name.isEmpty() ? QFileInfo(SharedFiles::folder()) : QFileInfo(SharedFiles::folder() + u'/' + name);
}

} // namespace kelvane
