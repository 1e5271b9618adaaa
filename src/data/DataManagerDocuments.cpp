#include "data/DataManager.h"
#include "data/DataManagerSupport.h"
#include "data/documents/CacheFiles.h"
#include "data/documents/FileCopy.h"
#include "data/sync/SyncManager.h"
#include "domain/util/PathEncoding.h"
#include "domain/util/Utilities.h"
#include "sharepoint/soap/SharePointService.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPointer>

// Documents and attachments in the download cache, one folder a version of an item, and the local files.

namespace kelvane {

using namespace datamanager;

namespace {

std::optional<QString> downloadUrl(const KelvaneItem& item, const KelvaneAttachmentPtr& attachment, bool isThumbnail,
                                   bool withBigSize)
{
    if (isThumbnail)
        return item.getThumbnailUrl(false, withBigSize);
    if (const auto list = item.list(); list && list->isLibrary())
        return item.getDocumentUrl();
    if (attachment && attachment->url())
        return PathEncoding::sendableAddress(*attachment->url());
    return std::nullopt;
}

void removeLater(Callback<> removal)
{
    if (auto* application = QCoreApplication::instance())
        QMetaObject::invokeMethod(application, std::move(removal), Qt::QueuedConnection);
    else
        removal();
}

} // namespace

AsyncOperationPtr DataManager::download(const KelvaneItemPtr& item, Callback<const std::optional<QString>&> success,
                                        ErrorCallback error, Callback<qint64, qint64> progress,
                                        const KelvaneAttachmentPtr& attachment, bool isThumbnail, bool withBigSize,
                                        DataManagerContextPtr context)
{
    // Its callers always give both; a missing one must still not end the program.
    success = orDebug(std::move(success), "download");
    error = orDebug(std::move(error), "download");
    const bool synchronizing = context && context->synchronizing();
    if (!synchronizing)
        SyncManager::getInstance().stop();

    const auto url = downloadUrl(*item, attachment, isThumbnail, withBigSize);
    if (!url || url->isEmpty()) {
        success(std::nullopt);
        return {};
    }

    const QString fileName = cachedFileName(*url);
    const QString target = Utilities::appendPathComponent(item->getLocalFolderPath(), fileName);
    if (QFileInfo::exists(target)) {
        success(target);
        return {};
    }

    const auto list = item->list();
    const auto site = list && list->web() ? list->web()->site : nullptr;
    auto finished = [synchronizing] {
        if (!synchronizing)
            SyncManager::getInstance().scheduleSync();
    };
    return SharePointService::getInstance().downloadUrl(
        *url, site,
        [self = QPointer<DataManager>(this), item, fileName, finished, success](const QString& path) {
            finished();
            if (self)
                self->deleteOldDownloads(item, fileName);
            success(path);
        },
        [finished, error](const RemoteServiceError& failure) {
            finished();
            error(*DataManagerError::Factory(failure));
        },
        std::move(progress), target, context);
}

void DataManager::deleteOldDownloads(const KelvaneItemPtr& item, const QString& fileName)
{
    if (Utilities::isEmpty(item->hiddenVersion()))
        return; // its files lie in the unique-id folder itself: nothing older to tell apart
    const QFileInfo versionFolder(item->getLocalFolderPath());
    const QDir itemFolder = versionFolder.dir();
    if (!itemFolder.exists())
        return;

    const QString wanted = fileName.toUpper();
    const auto versions = itemFolder.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QFileInfo& version : versions) {
        if (version.fileName() == versionFolder.fileName())
            continue;
        const auto files = QDir(version.filePath()).entryInfoList(QDir::Files | QDir::Hidden, QDir::Unsorted);
        for (const QFileInfo& file : files) {
            if (file.fileName().toUpper() != wanted)
                continue;
            removeLater([path = file.filePath(), folder = version.filePath()] {
                QFile::remove(path);
                QDir(folder).rmdir(folder); // only when nothing else is left in it
            });
            return;
        }
    }
}

QFileInfoList DataManager::getLocalFileItems(const std::optional<QString>& subFolder)
{
    const auto folder = localFilesFolder(subFolder);
    if (!folder)
        return {};
    QDir dir(*folder);
    if (!dir.exists()) {
        dir.mkpath(QStringLiteral("."));
        return {};
    }
    return dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Unsorted);
}

void DataManager::copyToLocalfiles(const QString& path, Callback<const QString&> success,
                                   Callback<qint64, qint64> progress, ErrorCallback error,
                                   const std::optional<QString>& destSubFolder)
{
    if (!QFileInfo(path).isFile())
        return;
    const auto folder = localFilesFolder(destSubFolder);
    if (!folder) {
        if (error)
            error(*DataManagerError::Factory(
                FileCopyFailure{.id = static_cast<int>(QFileDevice::OpenError),
                                .text = QStringLiteral("Not a folder of the local files: %1").arg(*destSubFolder)}));
        return;
    }
    QDir().mkpath(*folder);
    const QString destination =
        Utilities::appendPathComponent(*folder, Utilities::getLastPathComponent(QFileInfo(path).fileName()));
    FileCopy::start(path, destination, std::move(success), std::move(progress), std::move(error));
}

} // namespace kelvane
