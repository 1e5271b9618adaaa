/*
 * Answers check-in, check-out, undoing a check-out and approval changes with a failure that names
 * the operation. The item and the success callback are not used and no request is sent; the error
 * goes through failLater, so it reaches the caller only after the call has returned.
 */
#include "sharepoint/soap/Later.h"
#include "sharepoint/soap/SharePointService.h"

// Check-in, check-out and moderation.

namespace kelvane {

void SharePointService::checkIn(const KelvaneItemPtr&, const QString&, Callback<bool>, ServiceError error,
                                ServiceContextPtr)
{
    failLater(std::move(error), notAvailable("checkIn"));
}

void SharePointService::checkOut(const KelvaneItemPtr&, Callback<bool>, ServiceError error, ServiceContextPtr)
{
    failLater(std::move(error), notAvailable("checkOut"));
}

void SharePointService::undoCheckOut(const KelvaneItemPtr&, Callback<bool>, ServiceError error, ServiceContextPtr)
{
    failLater(std::move(error), notAvailable("undoCheckOut"));
}

void SharePointService::changeApprovalStatus(const KelvaneItemPtr&, SharePointApprovalStatusEnum, const QString&,
                                             Callback<>, ServiceError error, ServiceContextPtr)
{
    failLater(std::move(error), notAvailable("changeApprovalStatus"));
}

} // namespace kelvane
