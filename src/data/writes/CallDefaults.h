#pragma once

#include "base/Logging.h"
#include "data/IDataManager.h"

#include <QDebug>

namespace kelvane {

namespace detail {

inline QString describe(bool value)
{
    return value ? QStringLiteral(" true") : QStringLiteral(" false");
}

template<typename T>
QString describe(const QList<T>& values)
{
    return QStringLiteral(" %1 records").arg(values.size());
}

} // namespace detail

/// The success callback itself, or one that writes what it receives to the debug output.
template<typename... Arguments>
Callback<Arguments...> orDebugOutput(Callback<Arguments...> callback, const char* operation)
{
    if (callback)
        return callback;
    return [operation](Arguments... arguments) {
        const QString received = (QString() + ... + detail::describe(arguments));
        qCDebug(lcData).nospace().noquote() << operation << " succeeded" << received;
    };
}

/// The error callback itself, or one that writes the error to the debug output.
inline ErrorCallback orDebugOutput(ErrorCallback callback, const char* operation)
{
    if (callback)
        return callback;
    return [operation](const DataManagerError& error) {
        qCDebug(lcData).nospace() << operation << " failed: " << error.toString();
    };
}

/// The context itself, or a new one with the defaults.
inline DataManagerContextPtr orNewContext(DataManagerContextPtr context)
{
    return context ? std::move(context) : std::make_shared<DataManagerContext>();
}

/// The data layer's error for anything that was thrown or reported as a failure.
inline DataManagerError toDataManagerError(const std::exception& failure)
{
    if (const auto error = DataManagerError::Factory(failure))
        return *error;
    return DataManagerError(ErrorCodeEnum::UnknownProblem, QString::fromUtf8(failure.what()));
}

} // namespace kelvane
