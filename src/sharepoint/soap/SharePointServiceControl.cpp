#include "sharepoint/answers/WriteAnswers.h"
#include "sharepoint/requests/DocumentRequests.h"
#include "sharepoint/requests/UpdateBatch.h"
#include "sharepoint/soap/ReadAnswer.h"
#include "sharepoint/soap/SharePointService.h"
#include "sharepoint/soap/SoapCore.h"

// Check-in, check-out and moderation.

namespace kelvane {
namespace {

void fileOperation(SoapCore& core, const KelvaneItem& item, const char* operation, QString parameters,
                   Callback<bool> success, ServiceError error)
{
    const SoapCall call{.service = QStringLiteral("Lists"),
                        .operation = QString::fromLatin1(operation),
                        .parameters = std::move(parameters)};
    const std::string result = std::string(operation) + "Result";
    core.call(
        item.list()->web(), call,
        [result, success](const XmlElement& answer) { success(readFileOperationResult(answer, result)); },
        std::move(error));
}

QString pageUrl(const KelvaneItem& item)
{
    return item.getDocumentUrl().value_or(QString());
}

} // namespace

void SharePointService::checkIn(const KelvaneItemPtr& item, const QString& comment, Callback<bool> success,
                                ServiceError error, ServiceContextPtr)
{
    fileOperation(*_core, *item, "CheckInFile", checkInParameters(pageUrl(*item), comment), std::move(success),
                  std::move(error));
}

void SharePointService::checkOut(const KelvaneItemPtr& item, Callback<bool> success, ServiceError error,
                                 ServiceContextPtr)
{
    fileOperation(*_core, *item, "CheckOutFile", checkOutParameters(pageUrl(*item)), std::move(success),
                  std::move(error));
}

void SharePointService::undoCheckOut(const KelvaneItemPtr& item, Callback<bool> success, ServiceError error,
                                     ServiceContextPtr)
{
    fileOperation(*_core, *item, "UndoCheckOut", undoCheckOutParameters(pageUrl(*item)), std::move(success),
                  std::move(error));
}

void SharePointService::changeApprovalStatus(const KelvaneItemPtr& item, SharePointApprovalStatusEnum approvalStatus,
                                             const QString& comment, Callback<> success, ServiceError error,
                                             ServiceContextPtr)
{
    const SoapCall call{.service = QStringLiteral("Lists"),
                        .operation = QStringLiteral("UpdateListItems"),
                        .parameters = moderationParameters(*item, approvalStatus, comment)};
    _core->call(item->list()->web(), call,
                readAnswer([](const XmlElement& answer) { readBatchResults(answer, BatchKind::Moderation); },
                           std::move(success), error),
                error);
}

} // namespace kelvane
