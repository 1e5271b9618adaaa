#pragma once

#include "base/xml/XmlElement.h"

#include <string_view>

namespace kelvane {

/// The namespaces of the SharePoint web services' answers.
namespace SharePointNamespace {
/// Webs, Lists, Views and Authentication.
inline constexpr std::string_view soap = "http://schemas.microsoft.com/sharepoint/soap/";
/// UserGroup.
inline constexpr std::string_view directory = "http://schemas.microsoft.com/sharepoint/soap/directory/";
/// The `data` element of a row set.
inline constexpr std::string_view rowset = "urn:schemas-microsoft-com:rowset";
/// The `row` elements of a row set.
inline constexpr std::string_view row = "#RowsetSchema";
} // namespace SharePointNamespace

/// Every element of this name below the root, at any depth, in document order; the root itself is not among them.
QList<XmlElement> descendants(const XmlElement& root, std::string_view uri, std::string_view name);
/// The first of `descendants`, or a null element.
XmlElement firstDescendant(const XmlElement& root, std::string_view uri, std::string_view name);

/// The element with its content as XML text, without prefix on the element itself.
QString outerXml(const XmlElement& element);

} // namespace kelvane
