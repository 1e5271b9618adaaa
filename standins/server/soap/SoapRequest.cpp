/*
 * Turns an HTTP body and its SOAPAction header into a SoapRequest, or into the SoapFault to answer
 * with. The checks go from the outside in: action, XML, envelope, the one operation element, then
 * its parameters, and the first that fails ends the reading. The OperationInfo found from the
 * action sets what the body must hold. What passes is kept as nodes by parameter name, which the
 * accessors look up afterwards.
 */
#include "server/soap/SoapRequest.h"

#include "server/soap/Namespaces.h"
#include "server/util/Xml.h"

namespace kelvane::standin {
namespace {

// Takes off one pair of quotes, so that a quoted and a bare header compare alike. The size check
// keeps a lone quote, which is both start and end, from counting as a pair.
QString unquoted(const QString& header)
{
    const QString trimmed = header.trimmed();
    if (trimmed.size() >= 2 && trimmed.startsWith(u'"') && trimmed.endsWith(u'"'))
        return trimmed.mid(1, trimmed.size() - 2);
    return trimmed;
}

const OperationInfo* operationOfAction(const QString& service, const QString& soapAction)
{
    const QString action = unquoted(soapAction);
    const qsizetype slash = action.lastIndexOf(u'/');
    // Without a slash lastIndexOf gives -1, so mid(0) looks up the whole action.
    const OperationInfo* info = OperationTable::find(service, action.mid(slash + 1));
    // The lookup saw only the last segment, so the whole action is compared to refuse the right
    // name under another address. Nothing is put between uri and name: a slash before the name has
    // to be part of uri.
    return info && info->uri + info->name == action ? info : nullptr;
}

} // namespace

// Cuts the name out of the header and does not consult the operation table, so an unknown name
// comes back as it was sent.
QString SoapRequest::operationOf(const QString& soapAction)
{
    const QString action = unquoted(soapAction);
    return action.mid(action.lastIndexOf(u'/') + 1);
}

QString SoapRequest::text(const QString& name) const
{
    // A parameter that was not sent is a null node, whose child_value() is an empty string.
    // Missing and empty therefore read the same here; has() tells them apart.
    return kelvane::standin::text(parameter(name).child_value());
}

std::variant<SoapRequest, SoapFault> SoapRequest::read(const QString& service, const QByteArray& body,
                                                       const QString& soapAction)
{
    SoapRequest request;
    request._info = operationOfAction(service, soapAction);
    if (!request._info)
        return requestFault(
            QStringLiteral("Server did not recognize the value of HTTP Header SOAPAction: %1.").arg(soapAction));

    // The nodes in _parameters point into this document. Shared ownership keeps them valid when
    // the request is copied or moved into the variant.
    request._document = std::make_shared<pugi::xml_document>();
    const pugi::xml_parse_result parsed = request._document->load_buffer(body.constData(), size_t(body.size()));
    if (!parsed)
        return requestFault(QStringLiteral("Server was unable to read request. ---> There is an error in XML "
                                           "document. ---> %1")
                                .arg(kelvane::standin::text(parsed.description())));

    const pugi::xml_node envelope = request._document->document_element();
    if (localName(envelope) != u"Envelope" || namespaceOf(envelope) != ns::envelope)
        return requestFault(QStringLiteral("Server was unable to read request. ---> The root element is no SOAP 1.1 "
                                           "envelope."));
    // Without a Body this is a null node, and so is the operation searched in it, which ends in
    // the fault below.
    const pugi::xml_node soapBody = childNamed(envelope, QStringLiteral("Body"), ns::envelope);
    pugi::xml_node operation =
        soapBody.find_child([](pugi::xml_node node) { return node.type() == pugi::node_element; });
    if (!operation || localName(operation) != request._info->name || namespaceOf(operation) != request._info->uri)
        return requestFault(QStringLiteral("Server was unable to process request. ---> The body does not hold the "
                                           "element %1 in the namespace %2.")
                                .arg(request._info->name, request._info->uri));
    // The first element has passed, so this count only looks for a second one. Comments and white
    // space do not count.
    int operations = 0;
    for (pugi::xml_node child : soapBody.children())
        operations += child.type() == pugi::node_element ? 1 : 0;
    if (operations != 1)
        return requestFault(QStringLiteral("Server was unable to process request. ---> The body holds more than one "
                                           "operation."));

    // Positions have to rise strictly. With parameters a, b, c, sending a and c passes (0, then
    // 2), c before a fails as 0 <= 2, and a sent twice fails as 0 <= 0, so no insert replaces an
    // earlier node.
    qsizetype lastIndex = -1;
    for (pugi::xml_node child : operation.children()) {
        if (child.type() != pugi::node_element)
            continue;
        const QString name = localName(child);
        const qsizetype index = request._info->parameters.indexOf(name);
        if (index < 0 || namespaceOf(child) != request._info->uri)
            return requestFault(QStringLiteral("Server was unable to read request. ---> The element %1 in the "
                                               "namespace %2 is not a parameter of %3.")
                                    .arg(name, namespaceOf(child), request._info->name));
        if (index <= lastIndex)
            return requestFault(QStringLiteral("Server was unable to read request. ---> The parameter %1 is out of "
                                               "order.")
                                    .arg(name));
        lastIndex = index;
        request._parameters.insert(name, child);
    }
    // The mandatory parameters are the first ones of the list, so required is a count from its
    // start. Only presence matters: an empty element passes.
    for (int index = 0; index < request._info->required; ++index)
        if (!request._parameters.contains(request._info->parameters[index]))
            return requestFault(
                QStringLiteral("Value cannot be null. Parameter name: %1").arg(request._info->parameters[index]));
    return request;
}

} // namespace kelvane::standin
