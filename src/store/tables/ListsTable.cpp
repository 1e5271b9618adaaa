#include "store/tables/ListsTable.h"

#include "domain/storage/StoredRecords.h"
#include "domain/util/Utilities.h"
#include "store/StoreFile.h"
#include "store/tables/ElementColumns.h"

using namespace Qt::StringLiterals;

namespace kelvane {
namespace {

const QString selectLists = u"SELECT l.serial, l.attributes, l.fields, l.views, l.contentTypes, l.key1, l.key2, "
                            "l.key3, l.key4, l.key5, s.[order], s.syncData "
                            "FROM Lists l LEFT JOIN ListSettings s ON l.serial = s.listRowId "_s;

/// A list belongs to the site of its web.
const QString siteOfWeb = u"(SELECT w.siteRowId FROM Webs w WHERE w.serial = :webRowId)"_s;

template<typename T>
T readColumn(const SqlStatement& row, int column)
{
    return row.isNull(column) ? T() : StoredRecords::read<T>(row.blob(column));
}

KelvaneListPtr listOf(const SqlStatement& row, const KelvaneWebPtr& web)
{
    auto list = std::make_shared<KelvaneList>(readAttributes(row, 1), web);
    if (auto fields = readColumn<std::optional<KelvaneFields>>(row, 2))
        list->setFields(std::move(*fields));
    list->views = readColumn<std::optional<KelvaneViews>>(row, 3);
    list->contentTypes = readColumn<std::optional<KelvaneContentTypes>>(row, 4);
    readKeys(row, 5, *list);
    list->order = int(row.integer(10));
    list->webRowId = web ? web->rowId : 0;
    list->rowId = int(row.integer(0));
    if (auto syncData = readColumn<SyncListDataPtr>(row, 11))
        list->syncData = std::move(syncData);
    return list;
}

} // namespace

KelvaneListPtr ListsTable::find(const KelvaneWebPtr& web, const QString& name)
{
    auto select = _file.connection().prepare(selectLists + u"WHERE l.name = :name AND l.webRowId = :webRowId"_s);
    select.bind(":name", name).bind(":webRowId", web ? web->rowId : 0);
    return select.next() ? listOf(select, web) : nullptr;
}

KelvaneListPtr ListsTable::findSettings(const KelvaneWebPtr& web, const QString& name)
{
    auto& select = _file.connection().prepared(u"SELECT l.serial, s.[order], s.syncData FROM Lists l LEFT JOIN "
                                               "ListSettings s ON l.serial = s.listRowId "
                                               "WHERE l.name = :name AND l.webRowId = :webRowId"_s);
    select.bind(":name", name).bind(":webRowId", web ? web->rowId : 0);
    if (!select.next())
        return nullptr;
    auto list = std::make_shared<KelvaneList>(std::make_shared<Attributes>(), web);
    list->rowId = int(select.integer(0));
    list->webRowId = web ? web->rowId : 0;
    list->order = int(select.integer(1));
    const QByteArray syncData = select.isNull(2) ? QByteArray() : select.blob(2);
    // Left on its row, the statement would hold the file's read lock.
    select.reset();
    if (auto stored = syncData.isNull() ? nullptr : StoredRecords::read<SyncListDataPtr>(syncData))
        list->syncData = std::move(stored);
    return list;
}

std::optional<QList<KelvaneListPtr>> ListsTable::ofWeb(const KelvaneWebPtr& web, bool backgroundOnly)
{
    auto select = _file.connection().prepare(
        selectLists
        + (backgroundOnly ? u"WHERE l.webRowId = :webRowId AND s.syncMode = 1"_s
                          : u"WHERE l.webRowId = :webRowId ORDER BY s.[order], l.title, l.serial"_s));
    select.bind(":webRowId", web ? web->rowId : 0);
    QList<KelvaneListPtr> lists;
    while (select.next())
        lists.append(listOf(select, web));
    return lists.isEmpty() ? std::nullopt : std::optional(lists);
}

void ListsTable::save(KelvaneList& list)
{
    const bool stored = list.rowId != 0;
    // A list from a list collection has no definition and leaves the stored one alone.
    const bool definition = !stored || list.isFullLoaded();
    QString sql;
    if (!stored)
        sql = u"INSERT INTO Lists (name, title, url, key1, key2, key3, key4, key5, attributes, fields, views, "
              "contentTypes, webRowId, siteRowId) VALUES (:name, :title, :url, :key1, :key2, :key3, :key4, :key5, "
              ":attributes, :fields, :views, :contentTypes, :webRowId, "_s
            + siteOfWeb + u")"_s;
    else if (definition)
        sql = u"UPDATE Lists SET name = :name, title = :title, url = :url, key1 = :key1, key2 = :key2, "
              "key3 = :key3, key4 = :key4, key5 = :key5, webRowId = :webRowId, fields = :fields, views = :views, "
              "contentTypes = :contentTypes, attributes = :attributes, siteRowId = "_s
            + siteOfWeb + u" WHERE serial = :rowId"_s;
    else
        sql = u"UPDATE Lists SET name = :name, title = :title, url = :url, key1 = :key1, key2 = :key2, "
              "key3 = :key3, key4 = :key4, key5 = :key5, webRowId = :webRowId, siteRowId = "_s
            + siteOfWeb + u" WHERE serial = :rowId"_s;

    auto& connection = _file.connection();
    auto write = connection.prepare(sql);
    write.bind(":name", list.name).bind(":title", list.title).bind(":url", list.url());
    bindKeys(write, list);
    write.bind(":webRowId", list.web() ? list.web()->rowId : list.webRowId);
    if (definition)
        write.bindBlob(":attributes", StoredRecords::write(list.attributes))
            .bindBlob(":fields", StoredRecords::write(list.fields()))
            .bindBlob(":views", StoredRecords::write(list.views))
            .bindBlob(":contentTypes", StoredRecords::write(list.contentTypes));
    if (stored)
        write.bind(":rowId", list.rowId);
    write.run();
    if (!stored) {
        list.rowId = int(connection.lastInsertRowId());
        saveSettings(list);
    }
}

void ListsTable::saveSettings(const KelvaneList& list)
{
    auto& connection = _file.connection();
    const SyncListData& sync = *list.syncData;
    connection
        .prepared(u"INSERT OR REPLACE INTO ListSettings (listRowId, [order], syncMode, syncDate, syncKey, syncData) "
                  "VALUES (:listRowId, :order, :syncMode, :syncDate, :syncKey, :syncData)"_s)
        .bind(":listRowId", list.rowId)
        .bind(":order", list.order)
        .bind(":syncMode", static_cast<int>(sync.syncMode))
        .bind(":syncDate", sync.syncDate ? std::optional(Utilities::dateToString(*sync.syncDate)) : std::nullopt)
        .bind(":syncKey", sync.syncKey)
        .bindBlob(":syncData", StoredRecords::write(list.syncData))
        .run();
    // Only lists synchronised in the background keep documents waiting for download.
    if (sync.syncMode != SyncModeEnum::Background)
        connection.prepare(u"UPDATE Items SET pendingDownloads = 0 WHERE listRowId = :listRowId"_s)
            .bind(":listRowId", list.rowId)
            .run();
}

void ListsTable::remove(const KelvaneList& list)
{
    auto& connection = _file.connection();
    connection.prepare(u"DELETE FROM ListSettings WHERE listRowId = :rowId"_s).bind(":rowId", list.rowId).run();
    connection.prepare(u"DELETE FROM Lists WHERE serial = :rowId"_s).bind(":rowId", list.rowId).run();
}

void ListsTable::removeOfWeb(int webRowId)
{
    auto& connection = _file.connection();
    const QString ofWeb = u"(SELECT serial FROM Lists WHERE webRowId = :webRowId)"_s;
    for (const QString& sql :
         {u"DELETE FROM Items WHERE listRowId IN "_s + ofWeb,
          u"DELETE FROM ItemUpdates WHERE EXISTS (SELECT 1 FROM Lists l WHERE l.webRowId = :webRowId "
          "AND l.name = ItemUpdates.iu_listName AND l.siteRowId IS ItemUpdates.iu_siteRowId)"_s,
          u"DELETE FROM ListSettings WHERE listRowId IN "_s + ofWeb, u"DELETE FROM Lists WHERE webRowId = :webRowId"_s})
        connection.prepare(sql).bind(":webRowId", webRowId).run();
}

} // namespace kelvane
