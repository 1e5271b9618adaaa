/*
 * Writes items and discussion posts as chains of requests in which each callback starts the next
 * step. An item write may upload a document and look up its ID before the batch is sent, and
 * attachment changes run after the batch or the post. Failures pass unchanged while the server has
 * taken nothing; from then on they are wrapped to carry the ID of the changed item. The service is
 * captured by reference, so it must outlive the chain, while items, lists and callbacks are held
 * by copies.
 */
#include "sharepoint/soap/ItemWrite.h"

#include "domain/settings/GlobalSettingsManager.h"
#include "domain/util/PathEncoding.h"
#include "sharepoint/answers/WriteAnswers.h"
#include "sharepoint/requests/DiscussionMessage.h"
#include "sharepoint/requests/LocalFileNames.h"
#include "sharepoint/soap/AttachmentChain.h"
#include "sharepoint/soap/Later.h"
#include "sharepoint/soap/ReadAnswer.h"
#include "sharepoint/soap/SoapCore.h"

#include <QFile>
#include <QUuid>

namespace kelvane {
namespace {

// An entry with an empty path counts as no file, so the search goes on to a later one.
std::optional<QString> documentPath(const ItemValues& values)
{
    for (const auto& [key, value] : values)
        if (key == u"_DocumentPath" && !value.isEmpty())
            return value;
    return std::nullopt;
}

/// Where a file goes: the document's own address, else the folder or the list's root folder and the file's name.
QString uploadTarget(const KelvaneItem& item, const KelvaneItem* folder, const QString& file)
{
    if (item.getItemPath2())
        return item.getDocumentUrl().value_or(QString());
    const KelvaneListPtr list = item.list();
    const QString folderPath = folder ? QStringLiteral("/") + folder->getItemPath().value_or(QString())
                                      : attributeText(list->attributes, u"RootFolder"_qs).value_or(QString());
    return list->web()->site->baseUrl() + PathEncoding::encodePath(folderPath + u'/' + localFileName(file));
}

void removeUploadedFile(const QString& file)
{
    if (!GlobalSettingsManager::getInstance().getGlobalSettings().removeLocalFilesAfterUpload)
        return;
    // The path is worked out now and held by the queued function, so the removal needs nothing
    // from the caller any more.
    later([path = localFilePath(file)] { QFile::remove(path); });
}

RemoteServiceError noItemId()
{
    return RemoteServiceError(ErrorCodeEnum::UnknownProblem, QStringLiteral("Invalid Id"));
}

/// The failures of the steps after the server took part of the write say so, and which item it was.
ServiceError afterChange(ServiceError error, const std::optional<QString>& itemId)
{
    return [error = std::move(error), id = itemId.value_or(QString())](const RemoteServiceError& failure) {
        RemoteServiceError partly = failure;
        partly.changedItemId = id;
        error(partly);
    };
}

} // namespace

void writeItem(SharePointService& service, const KelvaneItemPtr& item, const ItemValues& values,
               UpdateCommandEnum command, const KelvaneItemPtr& folder, Callback<> success, ServiceError error,
               ServiceContextPtr context)
{
    const KelvaneListPtr list = item->list();
    const bool library = writesDocuments(*list);
    // Empty for libraries and deletions, which makes the batch their last step. The pending
    // changes are collected before any request goes out, so flags changed while the write is under
    // way don't alter this list.
    const KelvaneAttachments attachments = library || command == UpdateCommandEnum::DELETE
        ? KelvaneAttachments()
        : pendingAttachmentChanges(item->attachments);

    auto written = [&service, list, item, command, attachments, success, error,
                    context](const std::optional<QString>& newId) {
        if (attachments.isEmpty()) {
            success();
            return;
        }
        // A new item has no ID of its own yet, so the one from the batch answer is used; other
        // commands already know theirs.
        const std::optional<QString> id = command == UpdateCommandEnum::NEW_ITEM ? newId : item->ID;
        // The item itself is written at this point, but without an ID its attachments have nowhere
        // to go, so the write ends as a partial failure.
        if (!id || id->isEmpty()) {
            afterChange(error, id)(noItemId());
            return;
        }
        runAttachmentChain(service, list, *id, attachments, success, afterChange(error, id), context);
    };
    // The caller chooses the error callback because the batch may be the first step or may follow
    // an upload. It gets both failed calls and errors thrown while the answer is read.
    auto sendBatch = [&service, item, values, command, folder, written](const QList<BatchField>& added,
                                                                        const ServiceError& failed) {
        const SoapCall call{.service = QStringLiteral("Lists"),
                            .operation = QStringLiteral("UpdateListItems"),
                            .parameters = updateListItemsParameters(*item, values, command, folder.get(), added)};
        service.core().call(
            item->list()->web(), call,
            readAnswer([](const XmlElement& answer) { return readBatchResults(answer, BatchKind::ItemChanges); },
                       written, failed),
            failed);
    };

    const std::optional<QString> file = documentPath(values);
    // Without a file to send, or for a deletion, the batch is the first request, so its failure
    // goes to the plain error callback.
    if (!library || command == UpdateCommandEnum::DELETE || !file) {
        sendBatch({}, error);
        return;
    }
    const QString target = uploadTarget(*item, folder.get(), *file);
    // Once the file is on the server, a failure leaves the document there without its properties.
    auto uploaded = [&service, item, list, file = *file, sendBatch, error, context](const QString& address) {
        removeUploadedFile(file);
        // The batch identifies the document by its decoded address in lower case, so a name such
        // as Report.TXT is sent as report.txt.
        const QString fileRef = PathEncoding::decodePath(address).toLower();
        service.getNewDocumentItemId(
            list, address,
            [sendBatch, fileRef, error](const QString& id) {
                sendBatch({{QStringLiteral("FileRef"), fileRef}, {QStringLiteral("ID"), id}}, afterChange(error, id));
            },
            afterChange(error, item->ID), context);
    };
    service.uploadPath(list->web(), *file, target, uploaded, error, context);
}

void postDiscussionItem(SharePointService& service, const KelvaneItemPtr& item, const ItemValues& values,
                        const KelvaneItemPtr& parent, Callback<> success, ServiceError error, ServiceContextPtr context)
{
    const KelvaneListPtr list = item->list();
    // Each post gets a fresh identifier; a null parent stands for a new thread.
    const QString message = discussionMessage(values, parent.get(), QUuid::createUuid().toString(QUuid::WithoutBraces));
    const SoapCall call{.service = QStringLiteral("Lists"),
                        .operation = QStringLiteral("AddDiscussionBoardItem"),
                        .parameters = discussionPostParameters(*list, message)};
    auto failed = [error](const RemoteServiceError& failure) { error(RemoteServiceError::Factory(failure)); };
    service.core().call(
        list->web(), call,
        [&service, list, item, success, failed, context](const XmlElement& answer) {
            // The ID is read from the answer only when attachments wait for it, so a post without
            // any succeeds even if the answer names no ID.
            const KelvaneAttachments attachments = pendingAttachmentChanges(item->attachments);
            if (attachments.isEmpty()) {
                success();
                return;
            }
            const std::optional<QString> id = readDiscussionPostId(answer);
            if (!id || id->isEmpty()) {
                afterChange(failed, id)(noItemId());
                return;
            }
            runAttachmentChain(service, list, *id, attachments, success, afterChange(failed, id), context);
        },
        failed);
}

} // namespace kelvane
