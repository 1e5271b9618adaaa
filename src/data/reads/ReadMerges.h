#pragma once

#include "data/IDataManager.h"

// How server answers of webs and lists join what the store holds, so that favourites, order and synchronisation
// settings survive a refresh. Each throws the store's failure.

namespace kelvane::datamanager {

/// Stores the root web; the stored web of the same address keeps its row id, order and favourite flag.
void saveRootWeb(KelvaneWeb& web, IDataAdapterContext* context);

/// Drops stored child webs that the server no longer has, with everything under them, then saves the fetched ones.
void synchronizeLocalWebs(const KelvaneWebPtr& web, const KelvaneWebs& fetched, IDataAdapterContext* context);

/// Fetched lists take the stored row id, order and synchronisation settings of the stored list of the same name;
/// stored lists that the server no longer has go, with their downloaded files. Then the fetched ones are saved.
void synchronizeLocalLists(const KelvaneWebPtr& web, const KelvaneLists& fetched, IDataAdapterContext* context);

/// The full definition replaces the stored one and keeps its row id, order and synchronisation settings.
void synchronizeLocalList(KelvaneList& list, IDataAdapterContext* context);

} // namespace kelvane::datamanager
