/*
 * Fills the two folder paths either from the platform's standard locations, which needs no
 * ApplicationScope, or from the current scope, which must already exist.
 */
#include "base/AppFolders.h"

#include "base/ApplicationScope.h"

#include <QStandardPaths>

namespace kelvane {

AppFolders AppFolders::standard()
{
    return {.storage = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation),
            .documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)};
}

const AppFolders& AppFolders::current()
{
    return ApplicationScope::current().folders();
}

} // namespace kelvane
