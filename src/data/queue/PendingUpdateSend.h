#pragma once

#include "data/IDataManager.h"
#include "sharepoint/errors/RemoteServiceError.h"

#include <variant>

namespace kelvane {

class DataManager;

/// The outcome of a refused or failed send: a fixed text for a refusal, the error of a failure.
using PendingUpdateError = Callback<const std::variant<QString, DataManagerError>&>;

/// Sends one entry of the offline queue to the server.
///
/// Every change of the entry names the attempt counter that this send read, so that an entry replaced by a newer
/// change while the send was under way stays as that change left it. An update or delete is sent only while the
/// server's item still has the version that the change was made on, unless conflicts are ignored.
///
/// A change that the server holds already was applied by a send whose answer was lost; it counts as sent and is not
/// sent again: an update whose every value the server's item holds, and a new item whose send failed but which the
/// list's changes since its first send hold with every value.
///
/// The send keeps itself until the server has answered and its outcome is in the queue entry, also when the data
/// manager that started it is gone; the caller's callbacks are then dropped.
class PendingUpdateSend : public std::enable_shared_from_this<PendingUpdateSend>
{
public:
    PendingUpdateSend(DataManager* owner, KelvaneListPtr list, QString uniqueId, Callback<> success,
                      PendingUpdateError error, bool ignoreConflicts, bool forceSyncList);

    void start();

private:
    void send(const KelvaneItemPtr& folder);
    void compareWithServer(const KelvaneItemPtr& serverItem);
    void onServerReadFailed(const RemoteServiceError& failure);
    void onAccepted();
    void onRefused(const RemoteServiceError& failure);
    /// Whether the server made the new item of the entry: the list's changes since the entry was first sent hold
    /// it. Calls `missing` when they do not, and `unknown` when they cannot be read.
    void lookForCreation(Callback<> missing, Callback<const RemoteServiceError&> unknown);
    /// The change token of the entry's first send, for looking for a new item; none before a first synchronisation.
    bool canLookForCreation() const;
    void refuse(const RemoteServiceError& failure);

    /// Changes the entry while it still has this send's counter; false when it did not. Throws the store's failure.
    bool setState(UpdateStateEnum state, const QString& message);
    void fail(const std::exception& failure);

    KelvaneListPtr _list;
    QString _uniqueId;
    Callback<> _success;
    PendingUpdateError _error;
    bool _ignoreConflicts;
    bool _forceSyncList;
    KelvaneItemPtr _entry;
    int _attempt = 0;
};

} // namespace kelvane
