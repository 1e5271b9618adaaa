/*
 * Queues functions on the application object, so they run in its thread and need the application
 * object to exist.
 */
#include "sharepoint/soap/Later.h"

#include <QCoreApplication>
#include <QMetaObject>

namespace kelvane {

void later(Callback<> function)
{
    QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(function), Qt::QueuedConnection);
}

void failLater(Callback<const RemoteServiceError&> error, RemoteServiceError failure)
{
    // An empty error callback is allowed and simply skipped.
    later([error = std::move(error), failure = std::move(failure)] {
        if (error)
            error(failure);
    });
}

} // namespace kelvane
