/*
 * Answers a client that keeps a copy of a list in step with the server. Without a token it pages
 * through the whole list and hands out a token with the first page. With a valid token it reports
 * the changes logged since then, as Id elements for removals and restores and as full rows for
 * items that still exist. A token that cannot be read yields an InvalidToken mark, a current token
 * and no rows.
 */
#include "server/ops/ItemSelection.h"
#include "server/ops/ListXml.h"
#include "server/ops/Operations.h"
#include "server/util/Xml.h"

#include <set>

namespace kelvane::standin {
namespace {

// Real servers hand out at most this many changes an answer and say that more follow.
constexpr qsizetype maxChanges = 40;

QString changeType(ChangeKind kind)
{
    switch (kind) {
    case ChangeKind::Delete:
        return QStringLiteral("Delete");
    case ChangeKind::MoveAway:
        return QStringLiteral("MoveAway");
    case ChangeKind::Restore:
        return QStringLiteral("Restore");
    // An empty type means that the change gets no Id element and shows up through its row or the
    // list definition instead.
    default:
        return {};
    }
}

void writeId(pugi::xml_node changes, const QString& type, const Change* change)
{
    pugi::xml_node id = changes.append_child("Id");
    setAttribute(id, QStringLiteral("ChangeType"), type);
    // Without a change, as for InvalidToken, the element carries its ChangeType alone.
    if (change) {
        setAttribute(id, QStringLiteral("UniqueId"), change->uniqueId);
        id.text().set(change->itemId);
    }
}

} // namespace

void getListItemChangesSinceToken(OperationContext& context)
{
    ListModel& list = context.list();
    const QueryOptions options = QueryOptions::read(context.request.parameter(QStringLiteral("queryOptions")));
    const QStringList fields = ItemSelection::fieldsOf(context.request.parameter(QStringLiteral("viewFields")),
                                                       list.view(context.request.text(QStringLiteral("viewName"))));
    const RowWriter rows(context.site, context.web, list, context.origin,
                         {.dateInUtc = options.dateInUtc,
                          .includeAttachmentUrls = options.includeAttachmentUrls,
                          .canWrite = context.canWrite});
    const ListXml listXml(context.site, context.web);
    const QString sentToken = context.request.text(QStringLiteral("changeToken")).trimmed();
    const QString currentToken = context.site.changes.token(list.id, context.site.changes.lastNumber());

    pugi::xml_node items = addListItems(context.answer.result());
    pugi::xml_node changes = items.append_child("Changes");

    if (sentToken.isEmpty()) {
        // A first pass: the definition and the token come with the first page only.
        if (options.position.isEmpty()) {
            // This token marks the state at the first page. Changes made while the client fetches
            // further pages are therefore reported when it comes back with the token.
            setAttribute(changes, QStringLiteral("LastChangeToken"), currentToken);
            listXml.writeList(changes, list, true);
        }
        QueryOptions everything = options;
        // The scope sent by the client is overridden, so that the first pass also covers what lies
        // in folders.
        everything.scope = Scope::RecursiveAll;
        bool limited = false;
        int rowLimit = context.request.text(QStringLiteral("rowLimit")).trimmed().toInt(&limited);
        // A missing or non-numeric limit becomes 100; a number is passed on as sent.
        if (!limited)
            rowLimit = 100;
        const ItemPage page = ItemSelection(context, list).select(everything, {}, rowLimit);
        pugi::xml_node data = RowWriter::writeData(items, qsizetype(page.items.size()), page.nextPosition);
        for (const ItemRecord* item : page.items)
            rows.writeRow(data, *item, fields);
        return;
    }

    context.answer.useSingleQuotes();
    const auto since = context.site.changes.readToken(sentToken, list.id);
    if (!since) {
        setAttribute(changes, QStringLiteral("LastChangeToken"), currentToken);
        writeId(changes, QStringLiteral("InvalidToken"), nullptr);
        RowWriter::writeData(items, 0);
        return;
    }

    std::vector<Change> pending = context.site.changes.since(list.id, *since);
    qint64 reached = context.site.changes.lastNumber();
    // When the answer is cut, the token must name the last change delivered, not the newest one,
    // or the rest would be lost. With 45 pending, 40 go out, the token points at the 40th and
    // MoreChanges tells the client to ask again. This relies on pending being in ascending order
    // of number.
    if (qsizetype(pending.size()) > maxChanges) {
        pending.resize(maxChanges);
        reached = pending.back().number;
        setAttribute(changes, QStringLiteral("MoreChanges"), QStringLiteral("TRUE"));
    }
    setAttribute(changes, QStringLiteral("LastChangeToken"), context.site.changes.token(list.id, reached));

    bool schemaChanged = false;
    // A set, so an item changed three times gives one row, and the rows come out in order of id.
    std::set<int> rowIds;
    for (const Change& change : pending) {
        if (change.kind == ChangeKind::Schema) {
            schemaChanged = true;
            continue;
        }
        if (const QString type = changeType(change.kind); !type.isEmpty())
            writeId(changes, type, &change);
        // A restored item gets both an Id element and a row; a deleted or moved one has no row to
        // show.
        if (change.kind != ChangeKind::Delete && change.kind != ChangeKind::MoveAway)
            rowIds.insert(change.itemId);
    }
    if (schemaChanged)
        listXml.writeList(changes, list, true);

    std::vector<const ItemRecord*> changed;
    // Rows show the item as it is now. One that was changed and then deleted is no longer found
    // and is left out, which is why the count is taken from changed and not from rowIds.
    for (int id : rowIds)
        if (const ItemRecord* item = list.item(id))
            changed.push_back(item);
    pugi::xml_node data = RowWriter::writeData(items, qsizetype(changed.size()));
    for (const ItemRecord* item : changed)
        rows.writeRow(data, *item, fields);
}

} // namespace kelvane::standin
