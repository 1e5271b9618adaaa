/*
 * Names the files of the local store and readies the folder that holds them. Each path is built
 * anew from the current storage folder, so nothing is cached here.
 */
#include "store/StoreFiles.h"

#include "base/AppFolders.h"
#include "store/StoreError.h"

#include <QDir>
#include <QFile>

#include <sqlite3.h>

using namespace Qt::StringLiterals;

namespace kelvane {

QString StoreFiles::databasePath()
{
    return QDir(AppFolders::current().storage).filePath(u"Database30.sqlite3"_s);
}

QString StoreFiles::keyFilePath()
{
    return QDir(AppFolders::current().storage).filePath(u"key.data"_s);
}

QString StoreFiles::pendingKeyFilePath()
{
    return QDir(AppFolders::current().storage).filePath(u"key.data.pending"_s);
}

QString StoreFiles::stretchedKeyFilePath()
{
    return QDir(AppFolders::current().storage).filePath(u"key.stretched"_s);
}

void StoreFiles::prepareFolder()
{
    const QString folder = AppFolders::current().storage;
    // The folder must exist before its permissions can be set, hence the order. They are set on a
    // folder that was already there too, and the execute right is what lets the owner enter it on
    // Unix systems.
    const bool ready =
        QDir().mkpath(folder) && QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (!ready)
        throw StoreError(SQLITE_CANTOPEN, u"The storage folder cannot be prepared"_s);
}

} // namespace kelvane
