/*
 * Filters an item's attachments down to those with a change and sends these to the service one by
 * one. Each request's success callback starts the chain again with the remaining changes, and an
 * empty remainder calls success.
 */
#include "sharepoint/soap/AttachmentChain.h"

namespace kelvane {

KelvaneAttachments pendingAttachmentChanges(const KelvaneAttachments& attachments)
{
    KelvaneAttachments pending;
    for (const KelvaneAttachmentPtr& attachment : attachments)
        if (attachment && attachment->updateFlag != KelvaneAttachmentUpdateEnum::NoChanges)
            pending.append(attachment);
    return pending;
}

void runAttachmentChain(SharePointService& service, const KelvaneListPtr& list, const QString& itemId,
                        KelvaneAttachments changes, Callback<> success, ServiceError error, ServiceContextPtr context)
{
    // Filtering also drops null entries, so the steps below may dereference each one.
    changes = pendingAttachmentChanges(changes);
    if (changes.isEmpty()) {
        success();
        return;
    }
    // Taken off before the lambda copies the list, so each round is one shorter: [a, c] leaves
    // [c], then nothing.
    const KelvaneAttachmentPtr next = changes.takeFirst();
    auto rest = [&service, list, itemId, changes, success, error, context] {
        runAttachmentChain(service, list, itemId, changes, success, error, context);
    };
    const QString url = next->url().value_or(QString());
    if (next->updateFlag == KelvaneAttachmentUpdateEnum::Add)
        service.addAttachment(
            list, itemId, url, [rest](const QString&) { rest(); }, error, context);
    else
        service.deleteAttachment(list, itemId, url, rest, error, context);
}

} // namespace kelvane
