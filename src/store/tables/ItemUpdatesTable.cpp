#include "store/tables/ItemUpdatesTable.h"

#include "domain/storage/StoredRecords.h"
#include "store/StoreFile.h"

using namespace Qt::StringLiterals;

namespace kelvane {
namespace {

// The item's stored row comes with the entry when the entry's list holds the item; unique ids are stored in lower
// case. Entries belong to a site: the list's name and the item's unique id are the same in each site of one address.
const QString selectEntries =
    u"SELECT u.iu_uniqueId, u.iu_updateCommand, u.iu_updateAttributes, u.iu_attachments, u.iu_updateState, "
    "u.iu_message, u.iu_folder, u.iu_date, u.iu_updateAttempt, u.iu_updateVersion, i.uniqueId, i.attributes, "
    "u.iu_changeToken FROM ItemUpdates u LEFT JOIN Items i ON i.uniqueId = lower(u.iu_uniqueId) AND i.listRowId IN "
    "(SELECT l.serial FROM Lists l WHERE l.name = u.iu_listName AND l.siteRowId IS u.iu_siteRowId) "_s;

/// The site of the list: its web's, else the stored list's.
const QString siteOfList = u"coalesce(:siteRowId, (SELECT siteRowId FROM Lists WHERE serial = :listRowId))"_s;

SqlStatement& bindSite(SqlStatement& statement, const KelvaneList* list)
{
    const KelvaneWebPtr web = list ? list->web() : nullptr;
    if (web && web->site && web->site->isStored())
        statement.bind(":siteRowId", qint64(web->site->rowId));
    else
        statement.bind(":siteRowId", std::optional<QString>());
    return statement.bind(":listRowId", list ? list->rowId : 0);
}

KelvaneItemPtr pendingItemOf(const SqlStatement& row, const KelvaneListPtr& list)
{
    const auto changes = StoredRecords::read<AttributesPtr>(row.blob(2));
    const auto attachments = StoredRecords::read<KelvaneAttachments>(row.blob(3));

    KelvaneItemPtr item;
    if (!row.isNull(10)) {
        const auto stored = row.isNull(11) ? nullptr : StoredRecords::read<AttributesPtr>(row.blob(11));
        item = std::make_shared<KelvaneItem>(stored ? stored : std::make_shared<Attributes>(), list);
    } else {
        // An item that only the queue knows takes its values from the change; a copy, so that the two stay apart.
        item = std::make_shared<KelvaneItem>(std::make_shared<Attributes>(changes ? *changes : Attributes()), list);
        item->uniqueId = row.text(0);
        item->attachments = attachments;
    }
    item->updateCommand = static_cast<UpdateCommandEnum>(row.integer(1));
    item->updateState = static_cast<UpdateStateEnum>(row.integer(4));
    item->updateAttributes = changes;
    item->updateAttachments = attachments;
    item->updateMessage = row.optionalText(5);
    item->updateFolder = row.optionalText(6);
    if (!row.isNull(7))
        item->updateDate = QDateTime::fromMSecsSinceEpoch(qint64(row.real(7)));
    item->updateAttempt = int(row.integer(8));
    item->updateVersion = row.optionalText(9);
    item->updateChangeToken = row.optionalText(12);
    return item;
}

} // namespace

void ItemUpdatesTable::save(const KelvaneItem& item, const AttributesPtr& attributes)
{
    const auto list = item.list();
    // A change that replaces one already sent keeps the token to look for what that send may have made.
    auto insert = _file.connection().prepare(
        u"INSERT OR REPLACE INTO ItemUpdates (iu_uniqueId, iu_listName, iu_updateCommand, iu_updateAttributes, "
        "iu_attachments, iu_updateState, iu_message, iu_folder, iu_date, iu_updateAttempt, iu_updateVersion, "
        "iu_siteRowId, iu_changeToken) VALUES (:uniqueId, :listName, :command, :attributes, :attachments, :state, "
        ":message, :folder, :date, :attempt, :version, "_s
        + siteOfList + u", (SELECT iu_changeToken FROM ItemUpdates WHERE iu_uniqueId = :uniqueId AND iu_siteRowId IS "_s
        + siteOfList + u"))"_s);
    bindSite(insert, list.get())
        .bind(":uniqueId", item.uniqueId)
        .bind(":listName", list ? list->name : std::nullopt)
        .bind(":command", static_cast<int>(item.updateCommand))
        .bindBlob(":attributes", StoredRecords::write(attributes))
        .bindBlob(":attachments", StoredRecords::write(item.attachments))
        .bind(":state", static_cast<int>(item.updateState))
        .bind(":message", item.updateMessage)
        .bind(":folder", item.updateFolder)
        .bind(":date", item.updateDate ? double(item.updateDate->toMSecsSinceEpoch()) : 0.0)
        .bind(":attempt", item.updateAttempt)
        .bind(":version", item.updateVersion)
        .run();
}

KelvaneItems ItemUpdatesTable::ofList(const KelvaneListPtr& list)
{
    auto& select =
        _file.connection().prepared(selectEntries + u"WHERE u.iu_listName = :listName AND u.iu_siteRowId IS "_s
                                    + siteOfList + u" ORDER BY u.iu_date, u.iu_updateCommand, u.rowid"_s);
    bindSite(select, list.get()).bind(":listName", list->name);
    KelvaneItems items;
    while (select.next())
        items.append(pendingItemOf(select, list));
    return items;
}

KelvaneItemPtr ItemUpdatesTable::find(const KelvaneListPtr& list, const QString& uniqueId)
{
    auto select = _file.connection().prepare(selectEntries + u"WHERE u.iu_uniqueId = :uniqueId AND u.iu_siteRowId IS "_s
                                             + siteOfList);
    bindSite(select, list.get()).bind(":uniqueId", uniqueId);
    return select.next() ? pendingItemOf(select, list) : nullptr;
}

bool ItemUpdatesTable::remove(const KelvaneListPtr& list, const QString& uniqueId, int updateAttempt)
{
    auto& connection = _file.connection();
    auto remove = connection.prepare(u"DELETE FROM ItemUpdates WHERE iu_uniqueId = :uniqueId AND "
                                     "iu_updateAttempt = :attempt AND iu_siteRowId IS "_s
                                     + siteOfList);
    bindSite(remove, list.get()).bind(":uniqueId", uniqueId).bind(":attempt", updateAttempt).run();
    return connection.changes() == 1;
}

bool ItemUpdatesTable::updateState(const KelvaneListPtr& list, const QString& uniqueId, int oldAttempt,
                                   UpdateStateEnum state, const std::optional<QString>& message, int newAttempt,
                                   const std::optional<QString>& changeToken)
{
    auto& connection = _file.connection();
    auto update = connection.prepare(
        u"UPDATE ItemUpdates SET iu_updateState = :state, iu_message = coalesce(:message, iu_message), "
        "iu_updateAttempt = CASE WHEN :newAttempt = -1 THEN iu_updateAttempt ELSE :newAttempt END, "
        "iu_changeToken = coalesce(iu_changeToken, :changeToken) "
        "WHERE lower(iu_uniqueId) = lower(:uniqueId) AND iu_updateAttempt = :oldAttempt AND iu_siteRowId IS "_s
        + siteOfList);
    bindSite(update, list.get())
        .bind(":changeToken", changeToken)
        .bind(":state", static_cast<int>(state))
        .bind(":message", message)
        .bind(":newAttempt", newAttempt)
        .bind(":uniqueId", uniqueId)
        .bind(":oldAttempt", oldAttempt)
        .run();
    return connection.changes() == 1;
}

void ItemUpdatesTable::removeOfList(const KelvaneList& list)
{
    auto remove = _file.connection().prepare(
        u"DELETE FROM ItemUpdates WHERE iu_listName = :listName AND iu_siteRowId IS "_s + siteOfList);
    bindSite(remove, &list).bind(":listName", list.name).run();
}

} // namespace kelvane
