#pragma once

#include "domain/contenttypes/KelvaneContentType.h"
#include "domain/records/KelvaneView.h"
#include "domain/records/KelvaneWeb.h"
#include "domain/settings/SyncListData.h"

namespace kelvane {

/// A list or library of a web, with the rules that its template decides.
///
/// Built from a list collection it holds only attributes; built from a full list definition it also has fields, views
/// and content types, and is fully loaded. A record never becomes fully loaded later: the full one is a new record.
class KelvaneList : public KelvaneElement
{
public:
    explicit KelvaneList(AttributesPtr attributes = {}, const KelvaneWebPtr& web = {});

    /// The list's identifier, a GUID in braces: the list name of every server call and its local folder's name.
    std::optional<QString> name;
    int itemCount = 0;
    /// The row id of the list's web.
    int webRowId = 0;
    int order = 0;
    bool enableModeration = false;
    bool enableVersioning = false;
    bool enableAttachments = false;
    bool enableFolderCreation = false;
    /// Never null.
    SyncListDataPtr syncData = std::make_shared<SyncListData>();
    std::optional<KelvaneViews> views;
    std::optional<KelvaneContentTypes> contentTypes;

    /// The number that the server template begins with; 0 when there is none.
    int templateId() const { return _template; }
    const std::optional<QString>& serverTemplate() const { return _serverTemplate; }
    void setServerTemplate(std::optional<QString> serverTemplate);

    const std::optional<KelvaneFields>& fields() const { return _fields; }
    /// The fields that are not reserved, in field order; null until fields are first set.
    const std::optional<KelvaneFields>& fieldsToShow() const { return _fieldsToShow; }
    void setFields(KelvaneFields fields);

    KelvaneWebPtr web() const { return std::dynamic_pointer_cast<KelvaneWeb>(parent); }

    /// Its content types are known.
    bool isFullLoaded() const { return contentTypes && !contentTypes->isEmpty(); }
    /// A view is kept offline.
    bool hasOfflineSupport() const { return syncData->syncView.has_value(); }
    KelvaneViewPtr defaultView() const;

    KelvaneFieldPtr getField(const QString& name) const;
    KelvaneViewPtr getView(const QString& name) const;
    /// Compares the id exactly, letter case included.
    KelvaneContentTypePtr getContentType(const std::optional<QString>& id) const;
    /// The list's fields that the view names, in its order; names that are no field of the list are left out.
    KelvaneFields getFieldsInView(const KelvaneView& view, bool includeReserved = true) const;

    /// The item attribute that holds an item's title.
    QString getTitleFieldName() const;
    /// The item attribute that holds an item's description, if the template has one.
    std::optional<QString> getDescriptionFieldName() const;
    bool isTitleField(const KelvaneField& field) const;

    bool isLibrary() const;
    bool isLinkLibrary() const;
    bool isPictureLibrary() const;

    /// The server folder of the list, without its leading "/" and in lower case; empty when unknown.
    QString rootFolder() const;
    /// The folder of the list's downloaded files, inside its site's.
    QString getLocalFolderPath() const;

private:
    std::optional<QString> _serverTemplate;
    int _template = 0;
    std::optional<KelvaneFields> _fields;
    std::optional<KelvaneFields> _fieldsToShow;
};

using KelvaneListPtr = std::shared_ptr<KelvaneList>;

} // namespace kelvane
