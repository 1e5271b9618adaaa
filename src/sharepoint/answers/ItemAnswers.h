#pragma once

#include "base/xml/XmlElement.h"
#include "domain/records/KelvaneItem.h"

namespace kelvane {

/// The rows of a row set answer, in answer order, and the server's position after them.
struct ItemRows
{
    KelvaneItems items;
    /// Nothing on the last page. Opaque: it holds ampersands and goes back to the server as it came.
    std::optional<QString> position;
};

/// The rows below every `listitems` element of the answer as items of the list, matched by namespace.
ItemRows readItemRows(const XmlElement& body, const KelvaneListPtr& list);

/// A GetListItems page: folders first, each group in answer order.
ItemRows readItemPage(const XmlElement& body, const KelvaneListPtr& list);

/// The id of the document at `relativePath` in a GetListItems answer: the row whose FileRef is that path, letter case
/// ignored. Throws a RemoteServiceError UnknownProblem "Invalid Id" when no row is.
QString readDocumentItemId(const XmlElement& body, const QString& relativePath);

} // namespace kelvane
