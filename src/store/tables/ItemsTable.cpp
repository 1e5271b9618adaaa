#include "store/tables/ItemsTable.h"

#include "domain/storage/StoredRecords.h"
#include "store/StoreFile.h"
#include "store/sql/SqlTransaction.h"
#include "store/tables/ElementColumns.h"
#include "store/tables/ItemSortKeys.h"

using namespace Qt::StringLiterals;

namespace kelvane {
namespace {

const QString selectItems =
    u"SELECT serial, attributes, attachments, pendingDownloads, key1, key2, key3, key4, key5 FROM Items "_s;

KelvaneItemPtr itemOf(const SqlStatement& row, const KelvaneListPtr& list)
{
    auto item = std::make_shared<KelvaneItem>(readAttributes(row, 1), list);
    item->rowId = int(row.integer(0));
    if (!row.isNull(2))
        item->attachments = StoredRecords::read<KelvaneAttachments>(row.blob(2));
    item->pendingDownloads = int(row.integer(3));
    readKeys(row, 4, *item);
    return item;
}

std::optional<QString> lowered(const std::optional<QString>& text)
{
    return text ? std::optional(text->toLower()) : std::nullopt;
}

} // namespace

void ItemsTable::insert(const KelvaneItems& items)
{
    if (items.isEmpty())
        return;
    const KelvaneListPtr list = items.first()->list();
    auto& connection = _file.connection();
    SqlTransaction transaction(connection);
    auto& insert = connection.prepared(
        u"INSERT INTO Items (title, id, uniqueId, attributes, listRowId, attachments, key1, key2, key3, key4, key5, "
        "order1, order2, order3, order4, order5, folder, isFolder, pendingDownloads) VALUES (:title, :id, "
        ":uniqueId, :attributes, :listRowId, :attachments, :key1, :key2, :key3, :key4, :key5, :order1, :order2, "
        ":order3, :order4, :order5, :folder, :isFolder, :pendingDownloads)"_s);
    static constexpr std::array<const char*, ItemSortKeys::count> keyNames{":order1", ":order2", ":order3", ":order4",
                                                                           ":order5"};
    for (const auto& item : items) {
        insert.reset();
        insert.bind(":title", item->title)
            .bind(":id", lowered(item->ID))
            .bind(":uniqueId", lowered(item->uniqueId))
            .bindBlob(":attributes", StoredRecords::write(item->attributes))
            .bind(":listRowId", list ? list->rowId : 0)
            .bindBlob(":attachments", StoredRecords::write(item->attachments))
            .bind(":folder", item->getFolderPath())
            .bind(":isFolder", item->isFolder)
            .bind(":pendingDownloads", item->pendingDownloads);
        bindKeys(insert, *item);
        const auto keys = list ? ItemSortKeys::of(*item, *list) : ItemSortKeys::Keys();
        for (int i = 0; i < ItemSortKeys::count; ++i)
            insert.bind(keyNames.at(i), keys.at(i));
        insert.run();
    }
    transaction.commit();
}

void ItemsTable::removeByIds(const QStringList& elementIds, const KelvaneList& list)
{
    if (elementIds.isEmpty())
        return;
    auto& connection = _file.connection();
    SqlTransaction transaction(connection);
    auto remove = connection.prepare(u"DELETE FROM Items WHERE listRowId = :listRowId AND id = :id"_s);
    remove.bind(":listRowId", list.rowId);
    for (const QString& id : elementIds) {
        remove.reset();
        remove.bind(":id", id.toLower()).run();
    }
    transaction.commit();
}

void ItemsTable::removeOfList(const KelvaneList& list)
{
    _file.connection()
        .prepare(u"DELETE FROM Items WHERE listRowId = :listRowId"_s)
        .bind(":listRowId", list.rowId)
        .run();
}

bool ItemsTable::exists(const KelvaneList& list, const QString& uniqueId)
{
    auto select = _file.connection().prepare(
        u"SELECT 1 FROM Items WHERE listRowId = :listRowId AND uniqueId = :uniqueId LIMIT 1"_s);
    select.bind(":listRowId", list.rowId).bind(":uniqueId", uniqueId.toLower());
    return select.next();
}

ItemsTable::Page ItemsTable::page(const KelvaneListPtr& list, const KelvaneView* view, const QString& folder,
                                  const QString& search, int offset, int limit)
{
    auto& connection = _file.connection();
    QString conditions = u"listRowId = :listRowId"_s;
    if (!folder.isEmpty())
        conditions += u" AND folder = :folder"_s;
    if (!search.isEmpty())
        conditions += u" AND title LIKE :search"_s;

    // The order is found on the row ids alone and kept for the next page; only the page's rows are then read whole.
    // Inside a transaction nothing is kept: a rollback need not move the file's mark.
    const QString query =
        u"SELECT serial FROM Items WHERE "_s + conditions + u" ORDER BY "_s + ItemSortKeys::orderBy(*list, view);
    const bool keep = !connection.inTransaction();
    const SqlConnection::Version version = keep ? connection.version() : SqlConnection::Version();
    if (!keep || !_sorted || _sorted->version != version || _sorted->query != query || _sorted->listRowId != list->rowId
        || _sorted->folder != folder || _sorted->search != search) {
        _sorted.reset();
        auto order = connection.prepare(query);
        order.bind(":listRowId", list->rowId);
        if (!folder.isEmpty())
            order.bind(":folder", folder);
        if (!search.isEmpty())
            order.bind(":search", u'%' + search + u'%');
        SortedRows sorted{.query = query,
                          .listRowId = list->rowId,
                          .folder = folder,
                          .search = search,
                          .version = version,
                          .serials = {}};
        while (order.next())
            sorted.serials.append(order.integer(0));
        _sorted = std::move(sorted);
    }
    const QList<qint64>& all = _sorted->serials;
    const qsizetype first = std::clamp<qsizetype>(offset, 0, all.size());
    // One row more than the page tells whether another page follows.
    QList<qint64> serials = all.mid(first, limit + 1);
    if (!keep)
        _sorted.reset();

    Page page;
    page.more = serials.size() > limit;
    if (page.more)
        serials.removeLast();
    auto select = connection.prepare(selectItems + u"WHERE serial = :serial"_s);
    for (const qint64 serial : serials) {
        select.reset();
        select.bind(":serial", serial);
        if (select.next())
            page.items.append(itemOf(select, list));
    }
    return page;
}

KelvaneItems ItemsTable::withPendingDownload(const KelvaneListPtr& list, bool includeFailed)
{
    auto select =
        _file.connection().prepare(selectItems
                                   + (includeFailed ? u"WHERE listRowId = :listRowId AND pendingDownloads <> 0"_s
                                                    : u"WHERE listRowId = :listRowId AND pendingDownloads = 1"_s));
    select.bind(":listRowId", list->rowId);
    KelvaneItems items;
    while (select.next())
        items.append(itemOf(select, list));
    return items;
}

void ItemsTable::setPendingDownload(int rowId, int state)
{
    _file.connection()
        .prepare(u"UPDATE Items SET pendingDownloads = :state WHERE serial = :rowId"_s)
        .bind(":state", state)
        .bind(":rowId", rowId)
        .run();
}

void ItemsTable::replacePendingDownload(int fromState, int toState)
{
    _file.connection()
        .prepare(u"UPDATE Items SET pendingDownloads = :toState WHERE pendingDownloads = :fromState"_s)
        .bind(":toState", toState)
        .bind(":fromState", fromState)
        .run();
}

} // namespace kelvane
