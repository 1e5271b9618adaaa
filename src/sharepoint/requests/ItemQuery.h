#pragma once

#include "domain/records/KelvaneItem.h"

#include <QVariantMap>

namespace kelvane {

/// What a caller narrows a page of items by. Only "Default" counts: a search text that the list's search field must
/// contain; folders always pass.
using ItemFilter = std::optional<QVariantMap>;

/// The Where element of an item query, or nothing when nothing narrows the items.
///
/// The view's own condition only counts inside a folder, with a search, or in a calendar, and never in a discussion
/// board: elsewhere the server applies it itself. Conditions join to the left: view, then folder, then search.
std::optional<QString> buildQueryElement(const KelvaneList& list, const KelvaneView* view, const KelvaneItem* folder,
                                         const ItemFilter& filter);

/// The search condition for the text, on the field that the list's template searches.
QString parseFiler(const KelvaneList& list, const QString& searchText);

/// The fields that every item page asks for: the list's, the moderation fields when the list has content approval,
/// then the fixed fields that items need for their paths and kinds.
QString defaultViewFields(const KelvaneList& list);

/// Lists.GetListItems for one page of a view, inside a folder when one is given, from the server's position.
QString itemCollectionParameters(const KelvaneList& list, const KelvaneView* view, const KelvaneItem* folder,
                                 const ItemFilter& filter, const std::optional<QString>& position);

/// Lists.GetListItems for one item by its id, in any folder.
QString itemParameters(const KelvaneList& list, const QString& itemId);

/// The server-relative path of an uploaded document's address, as FileRef holds it: without the site's scheme and
/// host, without percent-escapes but those of reserved characters, in lower case.
QString relativeDocumentPath(const KelvaneSite& site, const QString& url);

/// Lists.GetListItems for the documents whose path contains the relative path, in any folder.
QString documentLookupParameters(const KelvaneList& list, const QString& relativePath);

} // namespace kelvane
