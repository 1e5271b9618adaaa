#pragma once

#include "base/xml/XmlDocument.h"
#include "sharepoint/soap/SoapCall.h"

#include <QByteArray>
#include <QString>

namespace kelvane {

class KelvaneWeb;

/// The address of a web's services, without "/_vti_bin/…".
///
/// A web on another origin than its site's (scheme, host and port) is reached at the site's origin with the web's
/// path, unless the site's title ends in "_R", which keeps every address as the server gave it.
QString serviceUrl(const KelvaneWeb& web);

/// `<service url>/_vti_bin/<service>.asmx`.
QString requestUrl(const KelvaneWeb& web, const SoapCall& call);

/// The call's namespace directly followed by its operation, without quotation marks.
QByteArray soapAction(const SoapCall& call);

/// The SOAP 1.1 envelope of the call, as UTF-8 without an XML declaration.
QByteArray soapEnvelope(const SoapCall& call);

/// `Envelope/Body/<operation>Response` of the answer; a null element when the answer is no such envelope.
XmlElement responseElement(const XmlDocument& answer, const SoapCall& call);

/// A parameter element `<name>text</name>` with the text escaped.
QString soapParameter(const QString& name, const QString& text);

} // namespace kelvane
