#pragma once

#include "server/soap/OperationTable.h"
#include "server/soap/SoapFault.h"

#include <QMap>

#include <pugixml.hpp>

#include <memory>
#include <variant>

namespace kelvane::standin {

/// A SOAP 1.1 request that was checked against its operation: the action header, the namespace of every
/// element and the order of the parameters.
class SoapRequest
{
public:
    static std::variant<SoapRequest, SoapFault> read(const QString& service, const QByteArray& body,
                                                     const QString& soapAction);
    /// The operation that the SOAPAction header names, without reading the body.
    static QString operationOf(const QString& soapAction);

    const OperationInfo& operation() const { return *_info; }
    /// The parameter element, null when it was not sent.
    pugi::xml_node parameter(const QString& name) const { return _parameters.value(name); }
    QString text(const QString& name) const;
    bool has(const QString& name) const { return _parameters.contains(name); }

private:
    std::shared_ptr<pugi::xml_document> _document;
    const OperationInfo* _info = nullptr;
    QMap<QString, pugi::xml_node> _parameters;
};

} // namespace kelvane::standin
