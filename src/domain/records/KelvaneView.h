#pragma once

#include "domain/enums/ServiceEnums.h"
#include "domain/records/KelvaneElement.h"

#include <QStringList>

namespace kelvane {

/// A view of a list: which fields it shows, its filter, its order and its grouping. Stored whole with its list.
class KelvaneView : public KelvaneElement
{
public:
    /// With attributes the title is the "DisplayName"; the query parts are filled by whoever reads the view.
    explicit KelvaneView(AttributesPtr attributes = {});

    /// The view's identifier, a GUID in braces.
    std::optional<QString> name;
    /// Internal names of the shown fields, in view order.
    std::optional<QStringList> fieldNames;
    bool groupCollapse = false;
    std::optional<QStringList> groupBy;
    /// Each "1" (ascending) or "0" (descending), ";#" and a field's internal name.
    std::optional<QStringList> orderBy;
    /// The children of the query's Where element, as query text.
    std::optional<QString> where;
    bool isDefaultView = false;
};

/// A document or attachment of an item: its file name and where it is.
class KelvaneAttachment : public KelvaneElement
{
public:
    KelvaneAttachment() = default;
    KelvaneAttachment(QString fileName, QString url, KelvaneAttachmentUpdateEnum flag = {})
        : updateFlag(flag)
    {
        title = std::move(fileName);
        setUrl(std::move(url));
    }

    /// What becomes of it when the edited item is saved.
    KelvaneAttachmentUpdateEnum updateFlag = KelvaneAttachmentUpdateEnum::NoChanges;
};

using KelvaneViewPtr = std::shared_ptr<KelvaneView>;
using KelvaneAttachmentPtr = std::shared_ptr<KelvaneAttachment>;
using KelvaneViews = QList<KelvaneViewPtr>;
using KelvaneAttachments = QList<KelvaneAttachmentPtr>;

} // namespace kelvane
