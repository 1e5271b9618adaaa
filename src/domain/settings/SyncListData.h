#pragma once

#include "domain/enums/UpdateCommandEnum.h"

#include <QDateTime>
#include <QString>

#include <memory>
#include <optional>

namespace kelvane {

/// How far the synchronisation of a list has come. The numbers are stored.
enum class SyncListStateEnum {
    /// Nothing synchronised yet, or reset, or the server asked for a full synchronisation.
    NoSync = 0,
    /// A change query still has pages to read, or documents still wait for download.
    PartialSync = 1,
    /// Every page read and every document downloaded.
    FullSync = 2,
};

/// A list's offline settings and the state of its synchronisation.
///
/// It is shared, never copied: a list read from the server that replaces a stored one takes the stored record itself.
struct SyncListData
{
    SyncModeEnum syncMode = SyncModeEnum::Undefined;
    /// When the list last became fully synchronised.
    std::optional<QDateTime> syncDate;
    /// The same moment as text.
    std::optional<QString> syncKey;
    /// Sent with the next change query.
    std::optional<QString> currentChangeToken;
    /// The newest token received; it becomes current once the last page of a change query is read.
    std::optional<QString> nextChangeToken;
    /// The position inside the current change query: null before the first, empty once the last page is read.
    std::optional<QString> lastPage;
    /// The view kept offline. A list whose record has one can be used offline.
    std::optional<QString> syncView;
    SyncListStateEnum syncState = SyncListStateEnum::NoSync;
    std::optional<QString> lastView;
    std::optional<QString> lastCustomView;
    /// Items per page, on the server and in the store.
    int rowLimit = 50;
    /// The background synchronisation also downloads documents or attachments.
    bool downloadAttachments = false;
    /// The largest file, in megabytes, that the synchronisation downloads.
    int maxAttachmentSize = 5;
    /// Shown and stored; the synchronisation does not consult it.
    bool onlyWifi = false;
    bool isFavorite = false;
};

using SyncListDataPtr = std::shared_ptr<SyncListData>;

} // namespace kelvane
