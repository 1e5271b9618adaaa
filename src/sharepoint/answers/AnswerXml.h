#pragma once

#include "base/xml/XmlElement.h"
#include "sharepoint/soap/SoapNamespaces.h"

#include <string_view>

namespace kelvane {

/// Every element of this name below the root, at any depth, in document order; the root itself is not among them.
QList<XmlElement> descendants(const XmlElement& root, std::string_view uri, std::string_view name);
/// The first of `descendants`, or a null element.
XmlElement firstDescendant(const XmlElement& root, std::string_view uri, std::string_view name);
/// The root itself when it is such an element, else its first such descendant: readers take either the answer's
/// Body or its response element.
XmlElement findElement(const XmlElement& root, std::string_view uri, std::string_view name);

/// The element with its content as XML text, without prefix on the element itself.
QString outerXml(const XmlElement& element);

} // namespace kelvane
