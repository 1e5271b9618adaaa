/*
 * Sends changes of items and attachments to the server. Item changes go to writeItem, which gets
 * this service, the values and a command that tells new, update and delete apart; new items of a
 * discussion board take postDiscussionItem instead. Attachments skip both helpers and go straight
 * to the core as Lists calls.
 */
#include "domain/enums/KelvaneListTemplateEnum.h"
#include "domain/util/PathEncoding.h"
#include "sharepoint/answers/WriteAnswers.h"
#include "sharepoint/requests/DocumentRequests.h"
#include "sharepoint/requests/LocalFileNames.h"
#include "sharepoint/soap/ItemWrite.h"
#include "sharepoint/soap/Later.h"
#include "sharepoint/soap/ReadAnswer.h"
#include "sharepoint/soap/SoapCore.h"

#include <QFile>

// Item writes, discussion posts and attachments.

namespace kelvane {
namespace {

SoapCall listsCall(const char* operation, QString parameters)
{
    return {.service = QStringLiteral("Lists"),
            .operation = QString::fromLatin1(operation),
            .parameters = std::move(parameters)};
}

} // namespace

void SharePointService::addItem(const KelvaneItemPtr& item, const KelvaneItemValues& values, Callback<> success,
                                ServiceError error, const KelvaneItemPtr& folder, ServiceContextPtr context)
{
    // The list's template picks the path, so the item must already belong to a list. The folder
    // goes along on both paths.
    if (item->list()->templateId() == KelvaneListTemplateEnum::ListTemplateDiscussionBoard)
        postDiscussionItem(*this, item, values, folder, std::move(success), std::move(error), std::move(context));
    else
        writeItem(*this, item, values, UpdateCommandEnum::NEW_ITEM, folder, std::move(success), std::move(error),
                  std::move(context));
}

void SharePointService::updateItem(const KelvaneItemPtr& item, const KelvaneItemValues& values, Callback<> success,
                                   ServiceError error, ServiceContextPtr context)
{
    writeItem(*this, item, values, UpdateCommandEnum::UPDATE, {}, std::move(success), std::move(error),
              std::move(context));
}

void SharePointService::deleteItem(const KelvaneItemPtr& item, Callback<> success, ServiceError error,
                                   ServiceContextPtr context)
{
    // A delete takes the same path as an update, with no values and no folder.
    writeItem(*this, item, {}, UpdateCommandEnum::DELETE, {}, std::move(success), std::move(error), std::move(context));
}

void SharePointService::addAttachment(const KelvaneListPtr& list, const QString& itemId, const QString& path,
                                      Callback<QString> success, ServiceError error, ServiceContextPtr)
{
    QFile file(localFilePath(path));
    // Taken before the file is opened, since the error text needs the name as much as the upload
    // does.
    const QString name = localFileName(path);
    if (!file.open(QIODevice::ReadOnly)) {
        // Nothing has been sent at this point. The callback can be moved because the method
        // returns right after; further down it is needed twice and is copied.
        failLater(std::move(error),
                  RemoteServiceError(ErrorCodeEnum::UnknownProblem,
                                     QStringLiteral("The file %1 cannot be read").arg(name), file.errorString()));
        return;
    }
    // The whole file is read into memory while the parameters are built, before the request
    // starts, so the local QFile may close when the method returns. An empty file is sent as well,
    // with no bytes.
    _core->call(list->web(),
                listsCall("AddAttachment", addAttachmentParameters(list->name, itemId, name, file.readAll())),
                readAnswer(readAttachmentUrl, std::move(success), error), error);
}

void SharePointService::deleteAttachment(const KelvaneListPtr& list, const QString& itemId, const QString& url,
                                         Callback<> success, ServiceError error, ServiceContextPtr)
{
    // The content of the answer is not read: once the core has found the operation's response
    // element, the attachment counts as deleted.
    _core->call(
        list->web(),
        listsCall("DeleteAttachment",
                  deleteAttachmentParameters(list->name, itemId, PathEncoding::sendableAddress(url))),
        [success](const XmlElement&) { success(); }, std::move(error));
}

} // namespace kelvane
