#pragma once

#include "server/model/ItemRecord.h"
#include "server/model/Records.h"

#include <QDateTime>

#include <map>
#include <vector>

namespace kelvane::standin {

/// A list or library with its definition and its items.
class ListModel
{
public:
    QString id; ///< a GUID in braces, upper case
    QString title;
    QString description;
    int templateId = 100;
    int baseType = 0;
    QString rootFolder; ///< server-relative, without a leading slash: "sites/team/Lists/Tasks"
    bool enableAttachments = true;
    bool enableModeration = false;
    bool enableVersioning = false;
    bool enableFolderCreation = false;
    bool hidden = false;
    QDateTime created;
    QDateTime modified;
    std::vector<FieldDef> fields;
    std::vector<ViewDef> views;
    std::vector<ContentTypeDef> contentTypes;
    std::map<int, ItemRecord> items;
    int nextId = 1;

    bool isLibrary() const { return baseType == 1; }
    const FieldDef* field(const QString& name) const;
    const ViewDef* view(const QString& nameOrTitle) const;
    const ViewDef* defaultView() const;
    const ContentTypeDef* contentType(const QString& id) const;
    const ContentTypeDef* contentTypeByName(const QString& name) const;

    ItemRecord* item(int itemId);
    /// The item whose FileRef is the server-relative path, compared without regard to case.
    ItemRecord* itemByPath(const QString& path);
    /// Whether the folder exists: the root folder, or a folder item of this list.
    bool hasFolder(const QString& path) const { return !folderPath(path).isNull(); }
    /// The folder's path in its own letter case, found without regard to case; null when there is none.
    QString folderPath(const QString& path) const;
};

} // namespace kelvane::standin
