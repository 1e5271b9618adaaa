/*
 * Reads and writes webs through the store's connection, joining each web with its settings row
 * when it is read. One shared select feeds both lookups, and one function turns its rows into webs
 * by column position. Saving first looks the web up to decide between update and insert, and takes
 * over what the store already holds. Settings are written by a separate call that needs the row id
 * a save has set.
 */
#include "store/tables/WebsTable.h"

#include "domain/storage/StoredRecords.h"
#include "store/StoreFile.h"
#include "store/tables/ElementColumns.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace kelvane {
namespace {

// The column order is a contract with webOf, which reads by index: 0 serial, 1 attributes, keys
// from 2, 7 order, 8 favourite, 9 parent row. The left join keeps webs that have no settings row.
// The trailing space lets callers append their WHERE.
const QString selectWebs = u"SELECT w.serial, w.attributes, w.key1, w.key2, w.key3, w.key4, w.key5, s.[order], "
                           "s.isFavorite, w.webRowId FROM Webs w LEFT JOIN WebSettings s ON w.serial = s.webRowId "_s;

// A missing web, a missing site and a site not yet stored all give -1.
qint64 siteRowOf(const KelvaneWebPtr& web)
{
    return web && web->site && web->site->isStored() ? qint64(web->site->rowId) : -1;
}

KelvaneWebPtr webOf(const SqlStatement& row, const KelvaneWebPtr& parentWeb)
{
    auto web = std::make_shared<KelvaneWeb>(readAttributes(row, 1), parentWeb);
    web->rowId = int(row.integer(0));
    readKeys(row, 2, *web);
    web->order = int(row.integer(7));
    web->isFavorite = row.integer(8) != 0;
    // Kept for a web read without its parent object: unless the web is a root, save writes this
    // number back as its parent row.
    if (!parentWeb)
        web->webRowId = int(row.integer(9));
    return web;
}

} // namespace

KelvaneWebPtr WebsTable::find(const KelvaneWebPtr& parentWeb, int rowId, const std::optional<QString>& url,
                              const KelvaneSitePtr& site)
{
    // The parts given are joined with AND: row id 12 with an address must match both in the same
    // row. An empty address or a row id of 0 adds no condition.
    QStringList conditions;
    if (parentWeb)
        conditions << u"w.siteRowId = :siteRowId AND w.webRowId = :parentRowId"_s;
    else if (site)
        conditions << u"w.siteRowId = :siteRowId"_s;
    if (rowId > 0)
        conditions << u"w.serial = :rowId"_s;
    const bool byUrl = url && !url->isEmpty();
    if (byUrl)
        conditions << u"w.url = :url"_s;
    if (conditions.isEmpty())
        return nullptr;

    auto select = _file.connection().prepare(selectWebs + u"WHERE "_s + conditions.join(u" AND "_s) + u" LIMIT 1"_s);
    // These branches mirror the ones above, since a placeholder exists only where its condition
    // was added.
    if (parentWeb)
        select.bind(":siteRowId", siteRowOf(parentWeb)).bind(":parentRowId", parentWeb->rowId);
    else if (site)
        select.bind(":siteRowId", site->isStored() ? qint64(site->rowId) : qint64(-1));
    if (rowId > 0)
        select.bind(":rowId", rowId);
    if (byUrl)
        select.bind(":url", *url);
    return select.next() ? webOf(select, parentWeb) : nullptr;
}

std::optional<QList<KelvaneWebPtr>> WebsTable::children(const KelvaneWebPtr& parentWeb)
{
    auto select = _file.connection().prepare(
        selectWebs + u"WHERE w.siteRowId = :siteRowId AND w.webRowId = :parentRowId ORDER BY w.title, w.serial"_s);
    select.bind(":siteRowId", siteRowOf(parentWeb)).bind(":parentRowId", parentWeb ? parentWeb->rowId : 0);
    QList<KelvaneWebPtr> webs;
    while (select.next())
        webs.append(webOf(select, parentWeb));
    // No children gives nullopt, not an empty list.
    return webs.isEmpty() ? std::nullopt : std::optional(webs);
}

void WebsTable::save(KelvaneWeb& web)
{
    const KelvaneWebPtr parentWeb = web.parentWeb();
    // A root web has no parent: its site tells it from the root web of another site at the same address.
    const auto stored = find(parentWeb, web.rowId, web.url(), web.site);
    if (stored) {
        // The stored order and favourite flag replace those in the web, so new values must be set
        // after this call and then written with saveSettings.
        web.rowId = stored->rowId;
        web.order = stored->order;
        web.isFavorite = stored->isFavorite;
    }
    const bool update = stored != nullptr;
    auto write = _file.connection().prepare(
        update ? u"UPDATE Webs SET title = :title, url = :url, key1 = :key1, key2 = :key2, key3 = :key3, "
                 "key4 = :key4, key5 = :key5, attributes = :attributes, siteRowId = :siteRowId, "
                 "webRowId = :webRowId WHERE serial = :rowId"_s
               : u"INSERT INTO Webs (title, url, key1, key2, key3, key4, key5, attributes, siteRowId, webRowId) "
                 "VALUES (:title, :url, :key1, :key2, :key3, :key4, :key5, :attributes, :siteRowId, :webRowId)"_s);
    write.bind(":title", web.title)
        .bind(":url", web.url())
        .bindBlob(":attributes", StoredRecords::write(web.attributes))
        .bind(":siteRowId", web.site && web.site->isStored() ? qint64(web.site->rowId) : qint64(-1))
        .bind(":webRowId", web.isRoot ? -1 : (parentWeb ? parentWeb->rowId : web.webRowId));
    bindKeys(write, web);
    if (update)
        write.bind(":rowId", web.rowId);
    write.run();
    // Read straight after the insert, before another one on this connection changes it.
    if (!update)
        web.rowId = int(_file.connection().lastInsertRowId());
}

void WebsTable::saveSettings(const KelvaneWeb& web)
{
    _file.connection()
        .prepare(u"INSERT OR REPLACE INTO WebSettings (webRowId, [order], isFavorite) "
                 "VALUES (:webRowId, :order, :isFavorite)"_s)
        .bind(":webRowId", web.rowId)
        .bind(":order", web.order)
        .bind(":isFavorite", web.isFavorite)
        .run();
}

void WebsTable::remove(const KelvaneWeb& web)
{
    _file.connection().prepare(u"DELETE FROM Webs WHERE serial = :rowId"_s).bind(":rowId", web.rowId).run();
}

} // namespace kelvane
