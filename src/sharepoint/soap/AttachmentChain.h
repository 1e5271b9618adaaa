#pragma once

#include "domain/records/KelvaneList.h"
#include "sharepoint/soap/SharePointService.h"

namespace kelvane {

/// The attachments of an edited item whose change is not yet on the server.
KelvaneAttachments pendingAttachmentChanges(const KelvaneAttachments& attachments);

/// Carries out the attachment changes of an item that the server has, one request at a time and in their order:
/// additions send the local file, deletions name the server's address. The first failure ends the chain; the changes
/// made before it stay made.
void runAttachmentChain(SharePointService& service, const KelvaneListPtr& list, const QString& itemId,
                        KelvaneAttachments changes, Callback<> success, ServiceError error, ServiceContextPtr context);

} // namespace kelvane
