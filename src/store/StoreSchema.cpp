/*
 * Holds the SQL of the store's tables and brings a database file to the current version. A new
 * file goes through create and then prepare, an existing one through prepare alone. What a file
 * still needs is decided by its user_version: below the current one, the tables listed in the
 * migrations are rebuilt one after another. Each of the two entry points works in a single
 * transaction, so the version number changes together with the tables it describes.
 */
#include "store/StoreSchema.h"

#include "store/sql/SqlConnection.h"
#include "store/sql/SqlTransaction.h"

#include <array>

using namespace Qt::StringLiterals;

namespace kelvane {
namespace {

// In the order in which a new file gets them.
const std::array newTables{
    uR"(CREATE TABLE Groups (ID INTEGER PRIMARY KEY, name Varchar(255), description Varchar(255),
        type Varchar(255), ownerID Varchar(255), ownerIsUser Varchar(255) DEFAULT NULL, inWeb INTEGER,
        inSite INTEGER, attributes BLOB, webRowId integer))"_s,
    uR"(CREATE TABLE Items (serial integer PRIMARY KEY AUTOINCREMENT, id Varchar(255) DEFAULT NULL,
        uniqueId Varchar(38) DEFAULT NULL, title VARCHAR(255), folder Varchar(512),
        attributes BLOB DEFAULT NULL, listRowId integer, attachments BLOB DEFAULT NULL, key1 Varchar(255),
        key2 Varchar(255), key3 Varchar(255), key4 Varchar(255), key5 Varchar(255),
        order1 Varchar(255) DEFAULT NULL, order2 Varchar(255) DEFAULT NULL, order3 Varchar(255) DEFAULT NULL,
        order4 Varchar(255), order5 Varchar(255), isFolder integer DEFAULT 0, pendingDownloads integer DEFAULT 0,
        UNIQUE (listRowId, uniqueId) ON CONFLICT REPLACE))"_s,
    uR"(CREATE TABLE Lists (serial integer PRIMARY KEY AUTOINCREMENT,
        name Varchar(38) DEFAULT NULL, title Varchar(255), url Varchar(255),
        key1 VARCHAR(255), key2 VARCHAR(255), key3 VARCHAR(255), key4 VARCHAR(255), key5 VARCHAR(255),
        attributes BLOB, fields BLOB, views BLOB, contentTypes BLOB, webRowId integer, siteRowId integer,
        UNIQUE (siteRowId, name) ON CONFLICT REPLACE))"_s,
    uR"(CREATE TABLE ListSettings (listRowId INTEGER PRIMARY KEY DEFAULT NULL, [order] integer, syncMode INTEGER,
        syncDate Varchar(255), syncKey Varchar(255), syncData BLOB))"_s,
    uR"(CREATE TABLE Sites (serial integer PRIMARY KEY AUTOINCREMENT, title Varchar(255) DEFAULT NULL,
        url Varchar(255) DEFAULT NULL, domain Varchar(255) DEFAULT NULL, userName Varchar(255) DEFAULT NULL,
        password Varchar(255) DEFAULT NULL, [order] integer DEFAULT NULL, offlineSupport integer DEFAULT 1,
        authenticationMethod integer DEFAULT 0, certificateFile Varchar(255), certificatePassword Varchar(255)))"_s,
    uR"(CREATE TABLE Users (ID INTEGER PRIMARY KEY, sid Varchar(255), name Varchar(255),
        loginName Varchar(255) DEFAULT NULL, email Varchar(255) DEFAULT NULL, notes Varchar(255) DEFAULT NULL,
        isSiteAdmin Varchar(255) DEFAULT NULL, isDomainGroup Varchar(255) DEFAULT NULL, inWeb INTEGER,
        inSite INTEGER, attributes BLOB, webRowId integer, [group] Varchar(255)))"_s,
    uR"(CREATE TABLE Webs (serial integer PRIMARY KEY AUTOINCREMENT, title Varchar(255),
        url Varchar(255) DEFAULT NULL, key1 VARCHAR(255), key2 VARCHAR(255),
        key3 VARCHAR(255), key4 VARCHAR(255), key5 VARCHAR(255), attributes BLOB, siteRowId integer,
        webRowId integer, UNIQUE (siteRowId, url) ON CONFLICT REPLACE))"_s,
    uR"(CREATE TABLE WebSettings (webRowId INTEGER PRIMARY KEY DEFAULT NULL, [order] integer,
        isFavorite BOOLEAN))"_s,
};

// Kept apart from newTables because prepare runs it at every opening, which IF NOT EXISTS allows.
// A new file therefore gets its queue from the first prepare, not from create.
const QString queueTable = uR"(CREATE TABLE IF NOT EXISTS ItemUpdates (iu_uniqueId Varchar(38),
    iu_listName Varchar(38), iu_updateCommand INTEGER, iu_updateAttributes BLOB, iu_attachments BLOB,
    iu_updateState INTEGER, iu_message Varchar(1000) DEFAULT NULL, iu_folder Varchar(255),
    iu_date Double DEFAULT NULL, iu_updateAttempt INTEGER, iu_updateVersion Varchar(10), iu_siteRowId integer,
    iu_changeToken Varchar(255), PRIMARY KEY (iu_siteRowId, iu_uniqueId)))"_s;

/// Stores of version 0 kept one web per address, one list per name and one item or queued change per unique id in
/// the whole file, so that a second site of the same address took the first one's rows. Version 1 keys them by site.
constexpr int version = 1;

/// Each table of version 0 that the file holds, with the statement that makes its new form under the name
/// "Migrated" and the columns copied, the site's row id worked out from the rows that were there.
struct Migration
{
    // Also the name that createStatement looks up, so it must be spelled as in the CREATE
    // statement.
    const char* table;
    // The target columns of the INSERT. A column of the new form left out here takes its default,
    // as iu_changeToken does with NULL.
    QString columns;
    // The expressions of the SELECT, matched to the columns by position. Empty means that the
    // columns are copied under their own names.
    QString values;
};

// The order matters: Lists finds its site through Webs, and ItemUpdates reads the siteRowId that
// the Lists step has just filled in. A list with webRowId 3 takes the siteRowId of the web with
// serial 3, and a queued change then takes it from the list of its name. Where no row matches, the
// site is NULL.
const std::array migrations{
    Migration{"Webs", u"serial, title, url, key1, key2, key3, key4, key5, attributes, siteRowId, webRowId"_s, {}},
    Migration{"Lists",
              u"serial, name, title, url, key1, key2, key3, key4, key5, attributes, fields, views, contentTypes, "
              "webRowId, siteRowId"_s,
              u"serial, name, title, url, key1, key2, key3, key4, key5, attributes, fields, views, contentTypes, "
              "webRowId, (SELECT w.siteRowId FROM Webs w WHERE w.serial = Lists.webRowId)"_s},
    Migration{"Items",
              u"serial, id, uniqueId, title, folder, attributes, listRowId, attachments, key1, key2, key3, key4, key5, "
              "order1, order2, order3, order4, order5, isFolder, pendingDownloads"_s,
              {}},
    Migration{"ItemUpdates",
              u"iu_uniqueId, iu_listName, iu_updateCommand, iu_updateAttributes, iu_attachments, iu_updateState, "
              "iu_message, iu_folder, iu_date, iu_updateAttempt, iu_updateVersion, iu_siteRowId"_s,
              u"iu_uniqueId, iu_listName, iu_updateCommand, iu_updateAttributes, iu_attachments, iu_updateState, "
              "iu_message, iu_folder, iu_date, iu_updateAttempt, iu_updateVersion, "
              "(SELECT l.siteRowId FROM Lists l WHERE l.name = ItemUpdates.iu_listName)"_s},
};

// The blank and bracket after the name end the match, so a name that merely begins another one
// does not find it. An unknown table gives an empty string.
QString createStatement(const QString& table)
{
    if (table == u"ItemUpdates")
        return queueTable;
    for (const QString& statement : newTables)
        if (statement.startsWith(u"CREATE TABLE "_s + table + u" ("_s))
            return statement;
    return {};
}

bool hasTable(SqlConnection& connection, const QString& table)
{
    auto select = connection.prepare(u"SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = :name"_s);
    select.bind(":name", table);
    return select.next();
}

/// Rebuilds the table in its new form. Row ids stay, and so does the highest one ever given out.
void migrate(SqlConnection& connection, const Migration& migration)
{
    const QString table = QString::fromLatin1(migration.table);
    if (!hasTable(connection, table))
        return;
    // SQLite creates sqlite_sequence with the first AUTOINCREMENT table, so a query on it could
    // fail without this check. The value is read now because DROP TABLE deletes the table's entry.
    // ItemUpdates has no such counter and leaves this empty.
    std::optional<qint64> sequence;
    if (hasTable(connection, u"sqlite_sequence"_s)) {
        auto select = connection.prepare(u"SELECT seq FROM sqlite_sequence WHERE name = :name"_s);
        select.bind(":name", table);
        if (select.next())
            sequence = select.integer(0);
    }
    QString create = createStatement(table);
    // Only one of the two replacements applies: this one to the queue table, the next to the
    // others. Just the name changes, so "CREATE TABLE Webs (" becomes "CREATE TABLE Migrated (".
    create.replace(u"CREATE TABLE IF NOT EXISTS "_s + table + u" ("_s, u"CREATE TABLE Migrated ("_s);
    create.replace(u"CREATE TABLE "_s + table + u" ("_s, u"CREATE TABLE Migrated ("_s);
    connection.execute(create);
    const QString values = migration.values.isEmpty() ? migration.columns : migration.values;
    // Table and column names cannot be bound as parameters, so they are joined into the text; they
    // come from the fixed migrations above.
    connection.execute(u"INSERT INTO Migrated ("_s + migration.columns + u") SELECT "_s + values + u" FROM "_s + table);
    // The old table has to go first, as the rename needs its name to be free.
    connection.execute(u"DROP TABLE "_s + table);
    connection.execute(u"ALTER TABLE Migrated RENAME TO "_s + table);
    if (sequence) {
        // The copy counts only the rows still there. If serial 12 was once given out but 7 is the
        // highest left, the counter would stand at 7 and the next row would get 8; putting 12 back
        // makes it 13. Deleting first avoids a second entry for the table.
        connection.prepare(u"DELETE FROM sqlite_sequence WHERE name = :name"_s).bind(":name", table).run();
        connection.prepare(u"INSERT INTO sqlite_sequence (name, seq) VALUES (:name, :seq)"_s)
            .bind(":name", table)
            .bind(":seq", std::max(*sequence, qint64(0)))
            .run();
    }
}

// SQLite reports 0 for a file whose user_version was never set, which makes such a file version 0.
int versionOf(SqlConnection& connection)
{
    auto select = connection.prepare(u"PRAGMA user_version"_s);
    return select.next() ? int(select.integer(0)) : 0;
}

} // namespace

void StoreSchema::create(SqlConnection& connection)
{
    SqlTransaction transaction(connection);
    for (const QString& table : newTables)
        connection.execute(table);
    connection.execute(u"PRAGMA user_version = %1"_s.arg(version));
    transaction.commit();
}

void StoreSchema::prepare(SqlConnection& connection)
{
    SqlTransaction transaction(connection);
    connection.execute(u"DROP TABLE IF EXISTS ItemsUpdates"_s);
    // Comes before the migration and the update below, which both work on this table. A queue in
    // the old form is left alone here and rebuilt by its migration.
    connection.execute(queueTable);
    if (versionOf(connection) < version) {
        for (const Migration& migration : migrations)
            migrate(connection, migration);
        // Set only after every table has been rebuilt. If a step throws, the commit is not
        // reached, and the next opening finds the old version and starts over.
        connection.execute(u"PRAGMA user_version = %1"_s.arg(version));
    }
    // ATTEMPTED (2) becomes NOT_PROCESSED (0): nobody is sending it any more.
    connection.execute(u"UPDATE ItemUpdates SET iu_updateState = 0 WHERE iu_updateState = 2"_s);
    transaction.commit();
}

} // namespace kelvane
