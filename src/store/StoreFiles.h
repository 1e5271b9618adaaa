#pragma once

#include <QString>

namespace kelvane {

/// Where the local store keeps its files: in the program's storage folder, which only its owner may open.
struct StoreFiles
{
    /// "Database30.sqlite3".
    static QString databasePath();
    /// "key.data": whether a password is required, and the salt.
    static QString keyFilePath();
    /// The key file of a password change that has not ended yet.
    static QString pendingKeyFilePath();
    /// "key.stretched": the key of a store without a password as the cipher stretches it, which opens the store
    /// without stretching it again. It gives away nothing that the key file does not.
    static QString stretchedKeyFilePath();

    /// Makes the storage folder when it is missing and lets only its owner in. Throws a StoreError when it cannot.
    static void prepareFolder();
};

} // namespace kelvane
