#include "store/tables/ItemsTable.h"

#include "domain/storage/StoredRecords.h"
#include "store/StoreError.h"
#include "store/StoreFile.h"
#include "store/sql/SqlTransaction.h"
#include "store/tables/ElementColumns.h"
#include "store/tables/ItemSortKeys.h"

#include <sqlite3.h>

#include <array>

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

/// The columns that an insert writes, in the order of its values; key and sort key columns are numbered in order.
constexpr std::array insertColumns{
    "title",  "id",     "uniqueId", "attributes", "listRowId",       "attachments", "key1",
    "key2",   "key3",   "key4",     "key5",       "order1",          "order2",      "order3",
    "order4", "order5", "folder",   "isFolder",   "pendingDownloads"};
constexpr int columnCount = int(insertColumns.size());
static_assert(ItemSortKeys::count == 5 && columnCount == 19);
/// SQLite takes at most 999 parameters in a statement.
constexpr int rowsPerInsert = 999 / columnCount;

QByteArray parameterOf(const char* column, int row)
{
    return ':' + QByteArray(column) + '_' + QByteArray::number(row);
}

QByteArray lastParameterOf(int rows)
{
    return parameterOf(insertColumns.back(), rows - 1);
}

/// "INSERT INTO Items (title, ...) VALUES (:title_0, ...), (:title_1, ...)" for that many rows, made once.
const QString& insertOf(int rows)
{
    static std::array<QString, rowsPerInsert + 1> statements;
    QString& statement = statements.at(rows);
    if (!statement.isEmpty())
        return statement;
    QStringList columns;
    for (const char* column : insertColumns)
        columns << QString::fromLatin1(column);
    QStringList values;
    for (int row = 0; row < rows; ++row) {
        QStringList parameters;
        for (const char* column : insertColumns)
            parameters << QString::fromLatin1(parameterOf(column, row));
        values << u'(' + parameters.join(u", "_s) + u')';
    }
    statement = u"INSERT INTO Items ("_s + columns.join(u", "_s) + u") VALUES "_s + values.join(u", "_s);
    return statement;
}

std::optional<QString> lowered(const std::optional<QString>& text)
{
    return text ? std::optional(text->toLower()) : std::nullopt;
}

/// The rows of the list marked to download, or with `includeFailed` also those whose download failed.
QString pendingDownloadCondition(bool includeFailed)
{
    return includeFailed ? u"WHERE listRowId = :listRowId AND pendingDownloads <> 0"_s
                         : u"WHERE listRowId = :listRowId AND pendingDownloads = 1"_s;
}

} // namespace

void ItemsTable::insert(const KelvaneItems& items)
{
    if (items.isEmpty())
        return;
    const KelvaneListPtr list = items.first()->list();
    auto& connection = _file.connection();
    SqlTransaction transaction(connection);
    // Many rows a statement: each run of the statement reads and writes the table's AUTOINCREMENT counter once.
    for (qsizetype first = 0; first < items.size(); first += rowsPerInsert) {
        const int rows = int(std::min<qsizetype>(rowsPerInsert, items.size() - first));
        auto& insert = connection.prepared(insertOf(rows));
        if (insert.position(lastParameterOf(rows).constData()) != rows * columnCount)
            throw StoreError(SQLITE_RANGE, u"The parameters of the insert are not numbered as written"_s);
        for (int row = 0; row < rows; ++row) {
            const KelvaneItem& item = *items.at(first + row);
            // The values go in the order of insertColumns.
            const int at = row * columnCount;
            insert.bindAt(at + 1, item.title)
                .bindAt(at + 2, lowered(item.ID))
                .bindAt(at + 3, lowered(item.uniqueId))
                .bindBlobAt(at + 4, StoredRecords::write(item.attributes))
                .bindAt(at + 5, list ? list->rowId : 0)
                .bindBlobAt(at + 6, StoredRecords::write(item.attachments))
                .bindAt(at + 7, item.key1)
                .bindAt(at + 8, item.key2)
                .bindAt(at + 9, item.key3)
                .bindAt(at + 10, item.key4)
                .bindAt(at + 11, item.key5);
            const auto keys = list ? ItemSortKeys::of(item, *list) : ItemSortKeys::Keys();
            for (int i = 0; i < ItemSortKeys::count; ++i)
                insert.bindAt(at + 12 + i, keys.at(i));
            insert.bindAt(at + 17, item.getFolderPath())
                .bindAt(at + 18, item.isFolder)
                .bindAt(at + 19, item.pendingDownloads);
        }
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
    const RowOrder order(ItemSortKeys::terms(*list, view));
    const QString query = u"SELECT "_s + order.columns(u"serial"_s) + u" FROM Items WHERE "_s + conditions;
    const QString orderBy = order.orderBy(u"serial"_s);
    const bool keep = !connection.inTransaction();
    const SqlConnection::Version version = keep ? connection.version() : SqlConnection::Version();
    if (!keep || !_sorted || _sorted->version != version || _sorted->query != query || _sorted->orderBy != orderBy
        || _sorted->listRowId != list->rowId || _sorted->folder != folder || _sorted->search != search) {
        _sorted.reset();
        auto rows = connection.prepare(query);
        rows.bind(":listRowId", list->rowId);
        if (!folder.isEmpty())
            rows.bind(":folder", folder);
        if (!search.isEmpty())
            rows.bind(":search", u'%' + search + u'%');
        _sorted = SortedRows{.query = query,
                             .orderBy = orderBy,
                             .listRowId = list->rowId,
                             .folder = folder,
                             .search = search,
                             .version = version,
                             .serials = order.read(rows)};
    }
    // One row more than the page tells whether another page follows.
    QList<qint64> serials = _sorted->serials.range(offset, limit + 1);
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
    auto select = _file.connection().prepare(selectItems + pendingDownloadCondition(includeFailed));
    select.bind(":listRowId", list->rowId);
    KelvaneItems items;
    while (select.next())
        items.append(itemOf(select, list));
    return items;
}

bool ItemsTable::hasPendingDownload(const KelvaneListPtr& list, bool includeFailed)
{
    // The first row found answers: a list of many documents still to download is not read whole for it.
    auto select =
        _file.connection().prepare(u"SELECT 1 FROM Items "_s + pendingDownloadCondition(includeFailed) + u" LIMIT 1"_s);
    select.bind(":listRowId", list->rowId);
    return select.next();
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
