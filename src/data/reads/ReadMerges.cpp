/*
 * Joins webs and lists fetched from the server with the rows the store already holds. The
 * collection merges read the stored rows first, delete those without a fetched counterpart and
 * save the fetched records last. Webs are matched by address, lists by name. A store exception
 * passes straight to the caller and ends the merge at that step.
 */
#include "data/reads/ReadMerges.h"

#include "data/DataManagerSupport.h"
#include "store/DataAdapter.h"

namespace kelvane::datamanager {

void saveRootWeb(KelvaneWeb& web, IDataAdapterContext* context)
{
    DataAdapter::getInstance().saveWeb(web, context);
}

// With A and B stored and B and C fetched, A is deleted, then B and C are saved. An empty answer
// deletes every web the store returned.
void synchronizeLocalWebs(const KelvaneWebPtr& web, const KelvaneWebs& fetched, IDataAdapterContext* context)
{
    auto& store = DataAdapter::getInstance();
    if (const auto stored = store.getWebCollection(web, context)) {
        for (const auto& old : *stored) {
            const bool kept = std::any_of(fetched.begin(), fetched.end(), [&](const KelvaneWebPtr& candidate) {
                return candidate->url() == old->url();
            });
            if (!kept)
                store.deleteWeb(*old, context);
        }
    }
    store.saveWebCollection(fetched, context);
}

void synchronizeLocalLists(const KelvaneWebPtr& web, const KelvaneLists& fetched, IDataAdapterContext* context)
{
    auto& store = DataAdapter::getInstance();
    // Every stored list, not only those a synchronising context selects: a list left out here would be saved anew
    // over its own row and lose its settings.
    if (const auto stored = store.getListCollection(web, nullptr)) {
        for (const auto& old : *stored) {
            const auto match = std::find_if(fetched.begin(), fetched.end(), [&](const KelvaneListPtr& candidate) {
                return candidate->name == old->name;
            });
            if (match != fetched.end()) {
                (*match)->rowId = old->rowId;
                (*match)->order = old->order;
                (*match)->syncData = old->syncData;
            } else {
                store.deleteList(*old, context);
                // Reached only once the row is gone: if deleteList throws, the folder is left
                // alone.
                removeFolderLater(old->getLocalFolderPath());
            }
        }
    }
    store.saveListCollection(fetched, context);
}

void synchronizeLocalList(KelvaneList& list, IDataAdapterContext* context)
{
    auto& store = DataAdapter::getInstance();
    // Looked up without the caller's context, for the same reason as in synchronizeLocalLists. A
    // list without a name counts as not stored.
    const auto stored = list.name ? store.getList(list.web(), *list.name, nullptr) : nullptr;
    if (stored) {
        list.rowId = stored->rowId;
        list.order = stored->order;
        list.syncData = stored->syncData;
    } else {
        list.rowId = 0;
        list.order = 0;
    }
    store.saveList(list, context);
}

} // namespace kelvane::datamanager
