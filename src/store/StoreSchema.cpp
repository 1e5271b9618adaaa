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
        uniqueId Varchar(38) DEFAULT NULL UNIQUE ON CONFLICT REPLACE, title VARCHAR(255), folder Varchar(512),
        attributes BLOB DEFAULT NULL, listRowId integer, attachments BLOB DEFAULT NULL, key1 Varchar(255),
        key2 Varchar(255), key3 Varchar(255), key4 Varchar(255), key5 Varchar(255),
        order1 Varchar(255) DEFAULT NULL, order2 Varchar(255) DEFAULT NULL, order3 Varchar(255) DEFAULT NULL,
        order4 Varchar(255), order5 Varchar(255), isFolder integer DEFAULT 0, pendingDownloads integer DEFAULT 0))"_s,
    uR"(CREATE TABLE Lists (serial integer PRIMARY KEY AUTOINCREMENT,
        name Varchar(38) DEFAULT NULL UNIQUE ON CONFLICT REPLACE, title Varchar(255), url Varchar(255),
        key1 VARCHAR(255), key2 VARCHAR(255), key3 VARCHAR(255), key4 VARCHAR(255), key5 VARCHAR(255),
        attributes BLOB, fields BLOB, views BLOB, contentTypes BLOB, webRowId integer))"_s,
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
        url Varchar(255) DEFAULT NULL UNIQUE ON CONFLICT REPLACE, key1 VARCHAR(255), key2 VARCHAR(255),
        key3 VARCHAR(255), key4 VARCHAR(255), key5 VARCHAR(255), attributes BLOB, siteRowId integer,
        webRowId integer))"_s,
    uR"(CREATE TABLE WebSettings (webRowId INTEGER PRIMARY KEY DEFAULT NULL, [order] integer,
        isFavorite BOOLEAN))"_s,
};

const QString queueTable = uR"(CREATE TABLE IF NOT EXISTS ItemUpdates (iu_uniqueId Varchar(38) PRIMARY KEY,
    iu_listName Varchar(38), iu_updateCommand INTEGER, iu_updateAttributes BLOB, iu_attachments BLOB,
    iu_updateState INTEGER, iu_message Varchar(1000) DEFAULT NULL, iu_folder Varchar(255),
    iu_date Double DEFAULT NULL, iu_updateAttempt INTEGER, iu_updateVersion Varchar(10)))"_s;

} // namespace

void StoreSchema::create(SqlConnection& connection)
{
    SqlTransaction transaction(connection);
    for (const QString& table : newTables)
        connection.execute(table);
    transaction.commit();
}

void StoreSchema::prepare(SqlConnection& connection)
{
    SqlTransaction transaction(connection);
    connection.execute(u"DROP TABLE IF EXISTS ItemsUpdates"_s);
    connection.execute(queueTable);
    // ATTEMPTED (2) becomes NOT_PROCESSED (0): nobody is sending it any more.
    connection.execute(u"UPDATE ItemUpdates SET iu_updateState = 0 WHERE iu_updateState = 2"_s);
    transaction.commit();
}

} // namespace kelvane
