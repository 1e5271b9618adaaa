#pragma once

#include "base/xml/XmlElement.h"
#include "domain/records/KelvaneItem.h"

#include <QStringList>

namespace kelvane {

/// One page of a list's changes since a change token, as the list synchronisation applies it.
struct SyncChanges
{
    /// The ids of items deleted or moved away, in answer order.
    QStringList itemsToDelete;
    /// New and changed items, in answer order; folders keep their place among the rows.
    KelvaneItems itemsToSave;
    /// The token is no longer good: drop the stored items and start again.
    bool mustFullSynchronization = false;
    /// The list's definition changed and is to be read again.
    bool mustRefreshList = false;
    /// The server holds more changes than this answer: ask again with the new token.
    bool moreChanges = false;
    /// The position of the next page; "" on the last page; nothing when the answer asks to start again.
    std::optional<QString> lastPage;
    /// The answer's new token; "" when it gave none. It can come on a page that is not the last.
    std::optional<QString> lastChangeToken;

    bool isLastPage() const { return lastPage && lastPage->isEmpty(); }
};

/// One page of a GetListItemChangesSinceToken answer. `tokenSent` tells whether the request carried a change token:
/// only then does a list definition in the answer mean that the list changed.
SyncChanges readChanges(const XmlElement& body, const KelvaneListPtr& list, bool tokenSent);

} // namespace kelvane
