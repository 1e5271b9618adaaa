#pragma once

#include "domain/enums/ServiceEnums.h"
#include "domain/records/KelvaneItem.h"

namespace kelvane {

/// A field that a step of the write adds after the values, such as a document's path and id once it is uploaded.
struct BatchField
{
    QString name;
    QString value;
};

/// Whether the item's list keeps documents whose properties a batch writes after an upload. A wiki page library is
/// written like a list.
bool writesDocuments(const KelvaneList& list);

/// The Cmd of the batch's one Method. A new document's properties are an update: the upload made the document.
QString batchCommandText(const KelvaneItem& item, UpdateCommandEnum command);

/// Lists.UpdateListItems for one item: a folder or item to make, the values to write or the item to delete.
///
/// `values` are "ows_" keys with the server's value texts, sent unchanged in the map's order; "_DocumentPath" is the
/// file to upload and never a field. `folder` receives a new item. A new item whose content type the list does not
/// know gets the list's default content type.
QString updateListItemsParameters(const KelvaneItem& item, const Attributes& values, UpdateCommandEnum command,
                                  const KelvaneItem* folder, const QList<BatchField>& addedFields = {});

/// Lists.UpdateListItems that sets an item's approval status with a comment.
QString moderationParameters(const KelvaneItem& item, SharePointApprovalStatusEnum status, const QString& comment);

} // namespace kelvane
