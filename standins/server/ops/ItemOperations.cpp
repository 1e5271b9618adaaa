/*
 * Answers a request for list items. The view named in the request supplies defaults for condition,
 * row limit and fields, and the request's own parameters take precedence over them. ItemSelection
 * then picks one page and RowWriter turns it into rows. The page is chosen before any output is
 * written, because the data element carries the row count and the next position as attributes.
 */
#include "server/ops/ItemSelection.h"
#include "server/ops/Operations.h"
#include "server/soap/Namespaces.h"
#include "server/util/Xml.h"

namespace kelvane::standin {

pugi::xml_node addListItems(pugi::xml_node parent)
{
    pugi::xml_node items = parent.append_child("listitems");
    setAttribute(items, QStringLiteral("xmlns:s"), QStringLiteral("uuid:BDC6E3F0-6DA3-11d1-A2A3-00AA00C14882"));
    setAttribute(items, QStringLiteral("xmlns:dt"), QStringLiteral("uuid:C2F41010-65B3-11d1-A29F-00AA00C14882"));
    setAttribute(items, QStringLiteral("xmlns:rs"), ns::rowset);
    setAttribute(items, QStringLiteral("xmlns:z"), ns::row);
    return items;
}

void getListItems(OperationContext& context)
{
    const ListModel& list = context.list();
    const ViewDef* view = list.view(context.request.text(QStringLiteral("viewName")));
    // Only a name that was given but not found is refused. With an empty name view may stay null,
    // so each later use has to allow for that.
    if (!view && !context.request.text(QStringLiteral("viewName")).isEmpty())
        throw SoapFault{.errorString = QStringLiteral("The specified view is invalid."),
                        .errorCode = QStringLiteral("0x82000001")};

    // Without a query parameter the view's own condition applies.
    pugi::xml_document viewQuery;
    // pugixml answers a missing child with a null node, so this chain needs no checks and at worst
    // leaves where empty.
    pugi::xml_node where = context.request.parameter(QStringLiteral("query")).child("Query").child("Where");
    if (!context.request.has(QStringLiteral("query")) && view) {
        const QByteArray xml = (QStringLiteral("<Query>") + view->queryXml + QStringLiteral("</Query>")).toUtf8();
        // where becomes a handle into viewQuery, so that document is declared outside this block
        // and must live until select has returned.
        viewQuery.load_buffer(xml.constData(), size_t(xml.size()));
        where = viewQuery.child("Query").child("Where");
    }

    const QueryOptions options = QueryOptions::read(context.request.parameter(QStringLiteral("queryOptions")));
    bool limited = false;
    int rowLimit = context.request.text(QStringLiteral("rowLimit")).trimmed().toInt(&limited);
    // Text that is no integer, the empty text included, falls back to the view's limit or to 100.
    // A parsed zero or negative number is kept and means no limit to select.
    if (!limited)
        rowLimit = view ? view->rowLimit : 100;

    const ItemSelection selection(context, list);
    const ItemPage page = selection.select(options, where, rowLimit);
    const QStringList fields = ItemSelection::fieldsOf(context.request.parameter(QStringLiteral("viewFields")), view);
    const RowWriter rows(context.site, context.web, list, context.origin,
                         {.dateInUtc = options.dateInUtc,
                          .includeAttachmentUrls = options.includeAttachmentUrls,
                          .canWrite = context.canWrite});
    pugi::xml_node data =
        RowWriter::writeData(addListItems(context.answer.result()), qsizetype(page.items.size()), page.nextPosition);
    for (const ItemRecord* item : page.items)
        rows.writeRow(data, *item, fields);
}

} // namespace kelvane::standin
