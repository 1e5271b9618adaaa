#pragma once

// What the units of the data manager share: the stand-ins for missing callbacks and contexts, and the catching of
// synchronous failures at the data manager's edge.

#include "base/Logging.h"
#include "data/DataManagerError.h"
#include "data/IDataManager.h"

namespace kelvane::datamanager {

/// The callback itself, or one that writes to the debug output that the operation succeeded.
template<typename... Arguments>
Callback<Arguments...> orDebug(Callback<Arguments...> callback, const char* operation)
{
    if (callback)
        return callback;
    return [operation](Arguments...) { qCDebug(lcData) << operation << "succeeded"; };
}

/// The callback itself, or one that writes the error to the debug output.
inline ErrorCallback orDebug(ErrorCallback callback, const char* operation)
{
    if (callback)
        return callback;
    return
        [operation](const DataManagerError& error) { qCDebug(lcData) << operation << "failed:" << error.toString(); };
}

inline DataManagerContextPtr orNew(DataManagerContextPtr context)
{
    return context ? std::move(context) : std::make_shared<DataManagerContext>();
}

/// Runs synchronous work of the store or the file system; what it throws comes back as the error.
template<typename Work>
DataManagerErrorPtr attempt(Work&& work)
{
    try {
        work();
        return {};
    } catch (...) {
        return DataManagerError::Factory(std::current_exception());
    }
}

/// As `attempt`, handing a failure to the error callback. True when the work succeeded.
template<typename Work>
bool attempt(Work&& work, const ErrorCallback& error)
{
    if (const auto failure = attempt(std::forward<Work>(work))) {
        error(*failure);
        return false;
    }
    return true;
}

/// Deletes a folder with everything in it, from the event loop and without reporting. Nothing when it is missing.
void removeFolderLater(const QString& path);

} // namespace kelvane::datamanager
