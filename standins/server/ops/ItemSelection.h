#pragma once

#include "server/ops/OperationContext.h"
#include "server/ops/RowWriter.h"

namespace kelvane::standin {

enum class Scope {
    Default,      ///< the items and folders directly in the folder
    Recursive,    ///< the items of every folder below, without the folders
    RecursiveAll, ///< the items and folders of every folder below
};

/// What the queryOptions parameter asks for.
struct QueryOptions
{
    bool dateInUtc = false;
    bool includeAttachmentUrls = false;
    Scope scope = Scope::Default;
    QString folder;
    QString position;

    static QueryOptions read(pugi::xml_node parameter);
};

/// One page of items chosen by folder, condition and position, in the order of their IDs.
struct ItemPage
{
    std::vector<const ItemRecord*> items;
    /// "Paged=TRUE&p_ID=17674" when more items follow, else empty.
    QString nextPosition;
};

class ItemSelection
{
public:
    ItemSelection(const OperationContext& context, const ListModel& list);

    /// The folder of the options as a server-relative path; the list's root folder when none is given.
    QString folderPath(const QString& folder) const;
    ItemPage select(const QueryOptions& options, pugi::xml_node where, int rowLimit) const;
    /// The field names of a viewFields parameter, or the view's own when it names none.
    static QStringList fieldsOf(pugi::xml_node viewFields, const ViewDef* view);

private:
    const OperationContext& _context;
    const ListModel& _list;
};

} // namespace kelvane::standin
