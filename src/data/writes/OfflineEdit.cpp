/*
 * Decides whether an item can be changed offline and records the queued change on the item itself,
 * as command, state, values, version and folder. offlineRefusal has to pass before
 * prepareOfflineNewItem, which uses the item's list and content type without checking them again.
 * Saving the item is left to the caller.
 */
#include "data/writes/OfflineEdit.h"

#include "domain/enums/KelvaneListTemplateEnum.h"

using namespace Qt::StringLiterals;

namespace kelvane {

std::optional<ErrorBase> offlineRefusal(const KelvaneItem& item, UpdateCommandEnum command)
{
    const KelvaneListPtr list = item.list();
    if (!list)
        return ErrorBase(NotEditableOffline, u"The item has no list. It can't be edited offline"_s);
    // An update or a delete needs only the list; the checks below concern new items.
    if (command != UpdateCommandEnum::NEW_ITEM)
        return std::nullopt;
    if (item.isFolder)
        return ErrorBase(NotEditableOffline, u"A folder can't be created offline"_s);
    if (list->templateId() == KelvaneListTemplateEnum::ListTemplateDiscussionBoard)
        return ErrorBase(NotEditableOffline, u"A discussion can't be written offline"_s);
    if (!list->getContentType(item.contentTypeId))
        return ErrorBase(NotEditableOffline,
                         u"The item's content type is not known in its list. It can't be created offline"_s);
    return std::nullopt;
}

QString offlineFolder(const KelvaneItem& item, const KelvaneItemPtr& folder)
{
    if (folder) {
        // A folder without a path falls through to the list's root folder, and without a list the
        // result is empty.
        if (const auto path = folder->getItemPath())
            return *path;
    }
    const KelvaneListPtr list = item.list();
    return list ? list->rootFolder() : QString();
}

void prepareOfflineNewItem(KelvaneItem& item, const AttributesPtr& values, const KelvaneItemPtr& folder)
{
    const KelvaneContentTypePtr contentType = item.list()->getContentType(item.contentTypeId);
    item.updateCommand = UpdateCommandEnum::NEW_ITEM;
    item.updateState = UpdateStateEnum::NOT_PROCESSED;
    item.updateAttributes = values;
    // Inserted through the caller's pointer, so the caller's map gains both entries too, and they
    // replace any values it held under these names.
    values->insert(u"ows_ContentType"_s, contentType->name.value_or(QString()));
    values->insert(u"ows_ContentTypeId"_s, item.contentTypeId.value_or(QString()));
    item.updateFolder = offlineFolder(item, folder);
}

void prepareOfflineUpdate(KelvaneItem& item, const AttributesPtr& values, const KelvaneItemPtr& folder)
{
    item.updateAttributes = values;
    item.updateState = UpdateStateEnum::NOT_PROCESSED;
    item.updateCommand = UpdateCommandEnum::UPDATE;
    // Keeps the version that the edit was made on; a new item gets none.
    item.updateVersion = item.hiddenVersion();
    item.updateFolder = offlineFolder(item, folder);
}

// Leaves updateAttributes and updateFolder as they were, unlike the other two.
void prepareOfflineDelete(KelvaneItem& item)
{
    item.updateCommand = UpdateCommandEnum::DELETE;
    item.updateState = UpdateStateEnum::NOT_PROCESSED;
    item.updateVersion = item.hiddenVersion();
}

} // namespace kelvane
