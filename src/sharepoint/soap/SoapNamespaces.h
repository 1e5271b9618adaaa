#pragma once

#include <string_view>

namespace kelvane::soapns {

/// Webs, Lists, Views and Authentication, and the answers' elements in them.
inline constexpr std::string_view sharePoint = "http://schemas.microsoft.com/sharepoint/soap/";
/// UserGroup.
inline constexpr std::string_view directory = "http://schemas.microsoft.com/sharepoint/soap/directory/";
inline constexpr std::string_view envelope = "http://schemas.xmlsoap.org/soap/envelope/";
/// The `rs:data` element of a row set.
inline constexpr std::string_view rowset = "urn:schemas-microsoft-com:rowset";
/// The `z:row` elements of a row set.
inline constexpr std::string_view rowsetSchema = "#RowsetSchema";

} // namespace kelvane::soapns
