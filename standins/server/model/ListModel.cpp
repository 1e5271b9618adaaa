/*
 * Looks up the parts of a list by walking its containers, where the first match wins. GUIDs,
 * content type IDs and paths are compared without regard to case, names and titles exactly. The
 * pointers returned lead into the list itself, and a miss gives null or a null string.
 */
#include "server/model/ListModel.h"

namespace kelvane::standin {

QString FieldDef::extraValue(const QString& key) const
{
    for (const auto& [name, value] : extra)
        if (name == key)
            return value;
    return {};
}

const FieldDef* ListModel::field(const QString& name) const
{
    for (const FieldDef& candidate : fields)
        if (candidate.name == name)
            return &candidate;
    return nullptr;
}

// An empty name asks for the default view, while an unknown one gives null and does not fall back
// to it.
const ViewDef* ListModel::view(const QString& nameOrTitle) const
{
    if (nameOrTitle.isEmpty())
        return defaultView();
    for (const ViewDef& candidate : views)
        if (candidate.id.compare(nameOrTitle, Qt::CaseInsensitive) == 0 || candidate.displayName == nameOrTitle)
            return &candidate;
    return nullptr;
}

const ViewDef* ListModel::defaultView() const
{
    for (const ViewDef& candidate : views)
        if (candidate.isDefault)
            return &candidate;
    // With no view flagged as default, the first one serves.
    return views.empty() ? nullptr : &views.front();
}

const ContentTypeDef* ListModel::contentType(const QString& typeId) const
{
    for (const ContentTypeDef& candidate : contentTypes)
        if (candidate.id.compare(typeId, Qt::CaseInsensitive) == 0)
            return &candidate;
    return nullptr;
}

const ContentTypeDef* ListModel::contentTypeByName(const QString& name) const
{
    for (const ContentTypeDef& candidate : contentTypes)
        if (candidate.name == name)
            return &candidate;
    return nullptr;
}

ItemRecord* ListModel::item(int itemId)
{
    const auto found = items.find(itemId);
    return found == items.end() ? nullptr : &found->second;
}

// Scans all items and builds each path afresh, so the cost grows with the list.
ItemRecord* ListModel::itemByPath(const QString& path)
{
    for (auto& [itemId, record] : items)
        if (record.fileRef().compare(path, Qt::CaseInsensitive) == 0)
            return &record;
    return nullptr;
}

// Returns the path in its stored case, so that new items get a consistent dirPath:
// "sites/team/lists/tasks" comes back as "sites/team/Lists/Tasks". A document's path does not
// count as a folder.
QString ListModel::folderPath(const QString& path) const
{
    if (path.compare(rootFolder, Qt::CaseInsensitive) == 0)
        return rootFolder;
    for (const auto& [itemId, record] : items)
        if (record.folder && record.fileRef().compare(path, Qt::CaseInsensitive) == 0)
            return record.fileRef();
    return {};
}

} // namespace kelvane::standin
