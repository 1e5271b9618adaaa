#pragma once

#include "data/IDataManager.h"

#include <QObject>

namespace kelvane {

/// One write of an item through the data manager, with the context that decides whether it goes to the server or
/// into the offline queue.
using ItemWrite = std::function<void(Callback<> success, ErrorCallback error, DataManagerContextPtr context)>;

/// Runs the write on the server. When no connection to the server could be made and the list is kept offline, the
/// same write goes into the offline queue instead, and done learns that it was queued. A failure after which the
/// server may have applied the change is never queued: it goes to error, as does a change that the queue refuses.
/// Nothing is called once the owner is gone.
void writeOrQueue(QObject* owner, const KelvaneListPtr& list, const ItemWrite& write, Callback<bool> done,
                  ErrorCallback error);

/// The alert that tells the person that a change waits on this device: the localised title and message.
QPair<QString, QString> queuedChangeAlert();

} // namespace kelvane
