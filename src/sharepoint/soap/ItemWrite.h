#pragma once

#include "sharepoint/requests/UpdateBatch.h"
#include "sharepoint/soap/SharePointService.h"

namespace kelvane {

/// Writes one item with an UpdateListItems batch, as `addItem`, `updateItem` and `deleteItem` ask.
///
/// In a library a new file goes first: it is uploaded, its id is looked up by its path, and the batch then writes
/// its properties. In any other list the item's attachment changes follow a successful batch. Each step starts from
/// the end of the one before; a step that reached the server is not undone when a later one fails.
void writeItem(SharePointService& service, const KelvaneItemPtr& item, const ItemValues& values,
               UpdateCommandEnum command, const KelvaneItemPtr& folder, Callback<> success, ServiceError error,
               ServiceContextPtr context);

/// Posts a new discussion thread, or a reply to `parent`, with AddDiscussionBoardItem; then the post's attachments.
void postDiscussionItem(SharePointService& service, const KelvaneItemPtr& item, const ItemValues& values,
                        const KelvaneItemPtr& parent, Callback<> success, ServiceError error,
                        ServiceContextPtr context);

} // namespace kelvane
