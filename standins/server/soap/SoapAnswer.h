#pragma once

#include "server/soap/OperationTable.h"

#include <QByteArray>

#include <pugixml.hpp>

namespace kelvane::standin {

/// The envelope of an answer: <Op>Response declares the service namespace and holds <Op>Result.
class SoapAnswer
{
public:
    explicit SoapAnswer(const OperationInfo& info);

    pugi::xml_node response() const { return _response; }
    /// The <Op>Result element, made on first use.
    pugi::xml_node result();
    /// Some services write their attributes in single quotes; clients take either.
    void useSingleQuotes() { _singleQuotes = true; }

    QByteArray toXml() const;

private:
    pugi::xml_document _document;
    pugi::xml_node _response;
    pugi::xml_node _result;
    QString _name;
    bool _singleQuotes = false;
};

/// An empty envelope with the three declarations that real servers make.
pugi::xml_node makeEnvelope(pugi::xml_document& document);

} // namespace kelvane::standin
