#pragma once

#include "server/model/SiteModel.h"
#include "server/soap/SoapAnswer.h"
#include "server/soap/SoapFault.h"
#include "server/soap/SoapRequest.h"

namespace kelvane::standin {

/// What an operation works on: the model under the server's lock, the web addressed, the checked request
/// and the answer to fill. Operations refuse by throwing a SoapFault.
struct OperationContext
{
    SiteModel& site;
    WebModel& web;
    const SoapRequest& request;
    SoapAnswer& answer;
    const UserRecord& user;
    bool canWrite;
    /// Scheme, host and port of absolute addresses: "http://127.0.0.1:8080".
    QString origin;

    /// The list named by the parameter, or the fault real servers give.
    ListModel& list(const QString& parameter = QStringLiteral("listName")) const;
    /// The absolute address of a server-relative path, each segment URI-encoded.
    QString absoluteUrl(const QString& path, bool encoded = true) const;
    /// The server-relative path of an absolute or server-relative address, decoded, without a leading slash.
    QString pathOf(const QString& url) const;
};

using OperationHandler = void (*)(OperationContext&);

/// The handler of an operation by its name; null when the server has none.
OperationHandler handlerFor(const QString& operation);

SoapFault listMissing();

} // namespace kelvane::standin
