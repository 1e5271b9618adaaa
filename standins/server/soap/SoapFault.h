#pragma once

#include <QByteArray>
#include <QString>

namespace kelvane::standin {

/// A refusal that travels as a SOAP fault with status 500. Handlers throw it.
struct SoapFault
{
    /// The reason, in detail/errorstring; empty leaves detail empty.
    QString errorString;
    QString errorCode;
    /// A fault of the request itself (faultcode soap:Client) rather than of its content.
    bool client = false;
    QString faultString =
        QStringLiteral("Exception of type 'Microsoft.SharePoint.SoapServer.SoapServerException' was thrown.");

    QByteArray toXml() const;
};

/// A fault of a request that is not what the operation takes: wrong action, namespace or parameters.
SoapFault requestFault(const QString& reason);

} // namespace kelvane::standin
