// The item, user, group and queue operations of the store.

#include "base/errors/ErrorBase.h"
#include "base/time/Clock.h"
#include "store/DataAdapter.h"
#include "store/sql/SqlTransaction.h"
#include "store/tables/GroupsTable.h"
#include "store/tables/ItemUpdatesTable.h"
#include "store/tables/ItemsTable.h"
#include "store/tables/UsersTable.h"

#include <QUuid>

using namespace Qt::StringLiterals;

namespace kelvane {

// The unnamed context takes no part: the collection goes to the items table in one call. Among the
// methods here, only getItemCollection reads its context.
void DataAdapter::saveItemCollection(const KelvaneItems& items, IDataAdapterContext*)
{
    _items->insert(items);
}

void DataAdapter::deleteItemCollection(const QStringList& elementIds, const KelvaneList& list, IDataAdapterContext*)
{
    _items->removeByIds(elementIds, list);
}

void DataAdapter::deleteItemsInList(const KelvaneList& list, IDataAdapterContext*)
{
    _items->removeOfList(list);
}

// Reads one page per call and keeps its place in the context, so the same context has to come back
// for the page after it. An empty page gives nullopt and leaves the context's page number as it
// was.
std::optional<KelvaneItems> DataAdapter::getItemCollection(const KelvaneListPtr& list, const KelvaneViewPtr& view,
                                                           const KelvaneItemPtr& folder,
                                                           const QMap<QString, QString>& filter,
                                                           IDataAdapterContext& context)
{
    // The view passed in wins, then the one syncView names, then the list's default. The pointer
    // is tested again after getView, so a null from there also falls through to the default.
    KelvaneViewPtr order = view;
    if (!order && list->syncData->syncView)
        order = list->getView(*list->syncData->syncView);
    if (!order)
        order = list->defaultView();

    const int limit = list->syncData->rowLimit;
    // Page -1 stands before the first one. With a rowLimit of 100, a current page of -1 gives
    // offset 0, 0 gives 100 and 1 gives 200.
    const int offset = (context.currentPage() + 1) * limit;
    // The root folder is used only when no folder is passed; a folder that has no item path asks
    // for the empty path instead.
    const QString folderPath = folder ? folder->getItemPath().value_or(QString()) : list->rootFolder();
    const auto page = _items->page(list, order.get(), folderPath, filter.value(u"Default"_s), offset, limit);
    if (page.items.isEmpty())
        return std::nullopt;
    // A caller that loops has to stop at -1, since one more call with it would start again at
    // offset 0.
    context.setCurrentPage(page.more ? context.currentPage() + 1 : -1);
    return page.items;
}

KelvaneItems DataAdapter::getItemsWithPendingDownload(const KelvaneListPtr& list, bool includeFailed)
{
    return _items->withPendingDownload(list, includeFailed);
}

bool DataAdapter::hasItemsWithPendingDownload(const KelvaneListPtr& list, bool includeFailed)
{
    return _items->hasPendingDownload(list, includeFailed);
}

void DataAdapter::updateItemPendingDownload(const KelvaneItem& item, int state)
{
    // The row is found by its row id. The item is const, so the caller's object does not take the
    // new state.
    _items->setPendingDownload(item.rowId, state);
}

void DataAdapter::resetAllItemPendingDownload(int fromState, int toState)
{
    // No list or item narrows this call: it is given nothing but the two states.
    _items->replacePendingDownload(fromState, toState);
}

std::optional<KelvaneUsers> DataAdapter::getUserCollection(const KelvaneWeb& web, UsersAndGroupsScopeEnum scope,
                                                           IDataAdapterContext*)
{
    return _users->ofWeb(web.rowId, scope);
}

std::optional<KelvaneUsers> DataAdapter::getUserCollectionInGroup(const KelvaneWeb&, const KelvaneGroup& group,
                                                                  IDataAdapterContext*)
{
    return _users->inGroup(group.name);
}

void DataAdapter::saveUserCollection(const KelvaneWeb& web, UsersAndGroupsScopeEnum, const KelvaneGroup*,
                                     const KelvaneUsers& users, IDataAdapterContext*)
{
    _users->save(web.rowId, users);
}

void DataAdapter::deleteUser(const KelvaneUser& user, IDataAdapterContext*)
{
    _users->remove(user);
}

void DataAdapter::deleteUserCollection(const KelvaneUsers& users, IDataAdapterContext*)
{
    // One transaction spans the loop, so an exception at one user skips the commit for those
    // before it as well. The entries are dereferenced unchecked and must not be null.
    SqlTransaction transaction(connection());
    for (const auto& user : users)
        _users->remove(*user);
    transaction.commit();
}

std::optional<KelvaneGroups> DataAdapter::getGroupCollection(const KelvaneWeb& web, UsersAndGroupsScopeEnum scope,
                                                             IDataAdapterContext*)
{
    return _groups->ofWeb(web.rowId, scope);
}

void DataAdapter::saveGroupCollection(const KelvaneWeb& web, UsersAndGroupsScopeEnum scope, const KelvaneGroups& groups,
                                      IDataAdapterContext*)
{
    _groups->save(web.rowId, scope, groups);
}

void DataAdapter::deleteGroup(const KelvaneGroup& group, IDataAdapterContext*)
{
    _groups->remove(group);
}

// Queues a change and writes to the caller's item: it may get a unique id, and it gets a new
// update date. When the method throws, the item is unchanged and nothing has been queued.
void DataAdapter::saveItemUpdate(KelvaneItem& item, const AttributesPtr& attributes, IDataAdapterContext*)
{
    // An item without an id gets "+" and a UUID of 36 characters, 37 in all, whatever its command.
    // An item with an id must be a NEW_ITEM or exist in the items table under its list; one whose
    // list() is null is refused.
    if (!item.uniqueId || item.uniqueId->isEmpty()) {
        item.uniqueId = u'+' + QUuid::createUuid().toString(QUuid::WithoutBraces);
    } else if (item.updateCommand != UpdateCommandEnum::NEW_ITEM
               && !(item.list() && _items->exists(*item.list(), *item.uniqueId))) {
        throw ErrorBase(ErrorCodeEnum::ItemNotSynchronized,
                        u"Item has not been synchronized. It can't be edited offline"_s);
    }
    item.updateDate = Clock::current().now();
    _updates->save(item, attributes);
}

KelvaneItems DataAdapter::getPendingUpdatesForList(const KelvaneListPtr& list)
{
    return _updates->ofList(list);
}

KelvaneItemPtr DataAdapter::getPendingUpdate(const KelvaneListPtr& list, const QString& uniqueId)
{
    return _updates->find(list, uniqueId);
}

bool DataAdapter::deleteItemUpdate(const KelvaneListPtr& list, const QString& uniqueId, int updateAttempt)
{
    return _updates->remove(list, uniqueId, updateAttempt);
}

bool DataAdapter::updatePendingItemState(const KelvaneListPtr& list, const QString& uniqueId, int oldUpdateAttempt,
                                         UpdateStateEnum updateState, const std::optional<QString>& updateMessage,
                                         int newUpdateAttempt, const std::optional<QString>& changeToken)
{
    return _updates->updateState(list, uniqueId, oldUpdateAttempt, updateState, updateMessage, newUpdateAttempt,
                                 changeToken);
}

} // namespace kelvane
