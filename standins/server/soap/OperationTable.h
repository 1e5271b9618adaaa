#pragma once

#include <QString>
#include <QStringList>

namespace kelvane::standin {

/// One operation of a web service: where it lives and the parameters it takes, in their fixed order.
struct OperationInfo
{
    QString service;
    QString name;
    QString uri;
    QStringList parameters;
    /// How many of the first parameters must be there.
    int required = 0;
    /// Whether it may be called without signing in first.
    bool anonymous = false;
};

/// The operations the server answers.
class OperationTable
{
public:
    /// The operation of the service, compared as IIS does: the service without regard to case, the
    /// operation exactly. Null when the service has no such operation.
    static const OperationInfo* find(const QString& service, const QString& operation);
    static bool isService(const QString& service);
};

} // namespace kelvane::standin
