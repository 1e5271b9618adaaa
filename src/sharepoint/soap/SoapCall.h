#pragma once

#include "base/async/Callback.h"
#include "base/xml/XmlElement.h"
#include "sharepoint/soap/SoapNamespaces.h"

#include <QString>

namespace kelvane {

/// One SOAP operation, as a request builder describes it.
struct SoapCall
{
    /// "Webs", "Lists", "Views", "UserGroup" or "Authentication": the service at `_vti_bin/<service>.asmx`.
    QString service;
    /// "GetList": the operation element's name and the end of the SOAPAction.
    QString operation;
    /// The parameter elements as XML text, in their fixed order and without a prefix, so that they take the
    /// operation's namespace. Values are escaped by the builder. Empty for an operation without parameters.
    QString parameters;
    /// The namespace of the operation element and of the answer's elements.
    QString namespaceUri = QString::fromLatin1(soapns::sharePoint);
};

/// Receives the answer's `<operation>Response` element, valid only during the call; a reader takes what it needs
/// before it returns.
using SoapResponse = Callback<const XmlElement&>;

} // namespace kelvane
