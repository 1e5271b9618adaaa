#pragma once

#include <QString>

namespace kelvane {

/// Where the program keeps its files. The paths are absolute and do not end with a slash.
struct AppFolders
{
    /// Private to the program: the store, its key, the settings and the downloaded files.
    QString storage;
    /// The user's documents, which other programs can read.
    QString documents;

    /// The folders that the platform gives this program.
    static AppFolders standard();

    /// The folders of the current ApplicationScope.
    static const AppFolders& current();
};

} // namespace kelvane
