/*
 * Reads the query options and picks one page of items by walking the list in ID order from just
 * after the requested position. An item has to lie within the folder scope and match the condition
 * to be taken. Paging keeps no state between requests: the page hands out the ID of its last item,
 * and the client sends it back as the position of the next request.
 */
#include "server/ops/ItemSelection.h"

#include "server/ops/CamlFilter.h"
#include "server/util/Xml.h"

#include <QRegularExpression>

namespace kelvane::standin {
namespace {

// Spaces around the word and its case do not matter. A missing node has an empty value and so
// counts as false.
bool isTrue(pugi::xml_node node)
{
    return text(node.child_value()).trimmed().compare(u"TRUE", Qt::CaseInsensitive) == 0;
}

// Takes 17674 from "Paged=TRUE&p_ID=17674". The name must begin the text or follow an ampersand,
// so a longer name that merely ends in p_ID is not mistaken for it. Without a match, or with a
// number too large for an int, the result is 0 and select starts at the first positive ID.
int positionId(const QString& position)
{
    static const QRegularExpression id(QStringLiteral("(?:^|&)p_ID=(\\d+)"));
    const QRegularExpressionMatch match = id.match(position);
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

} // namespace

QueryOptions QueryOptions::read(pugi::xml_node parameter)
{
    QueryOptions options;
    const pugi::xml_node node = parameter.child("QueryOptions");
    options.dateInUtc = isTrue(node.child("DateInUtc"));
    options.includeAttachmentUrls = isTrue(node.child("IncludeAttachmentUrls"));
    const QString scope = text(node.child("ViewAttributes").attribute("Scope").value());
    // The comparison respects case, and a missing or different value leaves Scope::Default.
    if (scope == u"Recursive")
        options.scope = Scope::Recursive;
    else if (scope == u"RecursiveAll")
        options.scope = Scope::RecursiveAll;
    options.folder = text(node.child("Folder").child_value()).trimmed();
    options.position = text(node.child("Paging").attribute("ListItemCollectionPositionNext").value());
    return options;
}

ItemSelection::ItemSelection(const OperationContext& context, const ListModel& list)
    : _context(context)
    , _list(list)
{}

QString ItemSelection::folderPath(const QString& folder) const
{
    if (folder.isEmpty())
        return _list.rootFolder;
    const QString path = _context.pathOf(folder);
    if (path.startsWith(_list.rootFolder, Qt::CaseInsensitive))
        return path;
    // Any other path is taken as relative to the root folder: with the root "Lists/Tasks", "Done"
    // becomes "Lists/Tasks/Done".
    return _list.rootFolder + u'/' + path;
}

QStringList ItemSelection::fieldsOf(pugi::xml_node viewFields, const ViewDef* view)
{
    QStringList names;
    for (pugi::xml_node field : viewFields.child("ViewFields").children("FieldRef"))
        names << text(field.attribute("Name").value());
    if (names.isEmpty() && view)
        names = view->fields;
    return names;
}

ItemPage ItemSelection::select(const QueryOptions& options, pugi::xml_node where, int rowLimit) const
{
    const QString folder = folderPath(options.folder);
    // The filter gets a row writer of its own with dates in UTC, whatever the options ask for the
    // rows of the answer.
    const RowWriter rows(_context.site, _context.web, _list, _context.origin, {.dateInUtc = true});
    const FieldValues values(_context.site, _context.web);
    const CamlFilter filter(_list, rows, values);
    const int after = positionId(options.position);
    // The trailing slash keeps a neighbour such as "Lists/TasksOld" from counting as a folder
    // below "Lists/Tasks".
    const QString below = folder + u'/';

    ItemPage page;
    // A page begins at its position as an index seek would, so that paging through a large list costs the server
    // no more for the last page than for the first.
    for (auto entry = _list.items.upper_bound(after); entry != _list.items.end(); ++entry) {
        const ItemRecord& item = entry->second;
        const bool direct = item.dirPath.compare(folder, Qt::CaseInsensitive) == 0;
        const bool deeper = direct || item.dirPath.startsWith(below, Qt::CaseInsensitive);
        const bool inScope = options.scope == Scope::Default ? direct
            : options.scope == Scope::Recursive              ? deeper && !item.folder
                                                             : deeper;
        if (!inScope || !filter.matches(where, item))
            continue;
        // The limit is tested only when a further match has turned up, so a next position is given
        // only if another row really follows. With a limit of 2 and the matches 5, 8 and 9,
        // reaching 9 ends the page with p_ID=8, and the next request goes on after 8.
        if (rowLimit > 0 && qsizetype(page.items.size()) == rowLimit) {
            page.nextPosition = QStringLiteral("Paged=TRUE&p_ID=%1").arg(page.items.back()->id);
            break;
        }
        // The page holds pointers into the list, so it is valid only while these items stay there.
        page.items.push_back(&item);
    }
    return page;
}

} // namespace kelvane::standin
