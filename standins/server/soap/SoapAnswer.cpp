/*
 * Builds the XML of SOAP answers and faults. Both start from makeEnvelope and end in print; an
 * answer keeps its document open for an operation to fill through result(), while a fault builds
 * its own when it is printed.
 */
#include "server/soap/SoapAnswer.h"

#include "server/soap/Namespaces.h"
#include "server/soap/SoapFault.h"
#include "server/util/Xml.h"

#include <sstream>

namespace kelvane::standin {
namespace {

QByteArray print(const pugi::xml_document& document, bool singleQuotes)
{
    std::ostringstream out;
    unsigned flags = pugi::format_raw;
    if (singleQuotes)
        flags |= pugi::format_attribute_single_quote;
    // Written by hand because the declaration pugixml adds by default names no encoding;
    // format_no_declaration below prevents a second one.
    out << R"(<?xml version="1.0" encoding="utf-8"?>)";
    document.save(out, "", flags | pugi::format_no_declaration, pugi::encoding_utf8);
    return QByteArray::fromStdString(out.str());
}

} // namespace

// Returns the Body, not the envelope, so callers append their content directly.
pugi::xml_node makeEnvelope(pugi::xml_document& document)
{
    pugi::xml_node envelope = document.append_child("soap:Envelope");
    setAttribute(envelope, QStringLiteral("xmlns:soap"), ns::envelope);
    setAttribute(envelope, QStringLiteral("xmlns:xsi"), ns::xsi);
    setAttribute(envelope, QStringLiteral("xmlns:xsd"), ns::xsd);
    return envelope.append_child("soap:Body");
}

SoapAnswer::SoapAnswer(const OperationInfo& info)
    : _name(info.name)
{
    pugi::xml_node body = makeEnvelope(_document);
    _response = body.append_child(utf8(info.name + QStringLiteral("Response")).c_str());
    setAttribute(_response, QStringLiteral("xmlns"), info.uri);
}

// Created on first use and then reused, so repeated calls add to the same element and an operation
// that never asks leaves the Response empty.
pugi::xml_node SoapAnswer::result()
{
    if (!_result)
        _result = _response.append_child(utf8(_name + QStringLiteral("Result")).c_str());
    return _result;
}

QByteArray SoapAnswer::toXml() const
{
    return print(_document, _singleQuotes);
}

QByteArray SoapFault::toXml() const
{
    pugi::xml_document document;
    pugi::xml_node fault = makeEnvelope(document).append_child("soap:Fault");
    addElement(fault, "faultcode", client ? QStringLiteral("soap:Client") : QStringLiteral("soap:Server"));
    addElement(fault, "faultstring", faultString);
    pugi::xml_node detail = addElement(fault, "detail");
    // Empty texts are left out, but the detail element itself is always there.
    if (!errorString.isEmpty()) {
        pugi::xml_node reason = addElement(detail, "errorstring", errorString);
        setAttribute(reason, QStringLiteral("xmlns"), ns::soap);
    }
    if (!errorCode.isEmpty()) {
        pugi::xml_node code = addElement(detail, "errorcode", errorCode);
        setAttribute(code, QStringLiteral("xmlns"), ns::soap);
    }
    return print(document, false);
}

// Sets no error string or code, so its detail stays empty and the reason stands in faultstring.
SoapFault requestFault(const QString& reason)
{
    return {.client = true, .faultString = reason};
}

} // namespace kelvane::standin
