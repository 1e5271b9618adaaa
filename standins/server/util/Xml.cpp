/*
 * Adds the namespace lookups that pugixml does not offer, and a compact print of a node. Names are
 * split at the colon, and prefixes are resolved through the xmlns attributes in the tree.
 */
#include "server/util/Xml.h"

#include <sstream>

namespace kelvane::standin {

QString namespaceOf(pugi::xml_node node)
{
    const QString name = text(node.name());
    const qsizetype colon = name.indexOf(u':');
    // For soap:Body this looks for xmlns:soap, for a plain Body for xmlns.
    const std::string attribute = colon < 0 ? std::string("xmlns") : "xmlns:" + utf8(name.left(colon));
    // Going outwards, the nearest declaration wins; without one the result is empty.
    for (pugi::xml_node scope = node; scope; scope = scope.parent())
        if (pugi::xml_attribute declared = scope.attribute(attribute.c_str()))
            return text(declared.value());
    return {};
}

pugi::xml_node childNamed(pugi::xml_node parent, const QString& name, const QString& uri)
{
    for (pugi::xml_node child : parent.children())
        if (child.type() == pugi::node_element && localName(child) == name && namespaceOf(child) == uri)
            return child;
    return {};
}

QString serialize(pugi::xml_node node)
{
    std::ostringstream out;
    node.print(out, "", pugi::format_raw);
    return text(out.str().c_str());
}

} // namespace kelvane::standin
