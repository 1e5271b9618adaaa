/*
 * Holds the XML namespace names that requests are answered with, as inline constants that all
 * including files share.
 */
#pragma once

#include <QString>

namespace kelvane::standin::ns {

inline const QString soap = QStringLiteral("http://schemas.microsoft.com/sharepoint/soap/");
inline const QString directory = QStringLiteral("http://schemas.microsoft.com/sharepoint/soap/directory/");
inline const QString envelope = QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/");
inline const QString rowset = QStringLiteral("urn:schemas-microsoft-com:rowset");
// Bound to the z prefix of item rows; rows and binding must agree for a client to find them.
inline const QString row = QStringLiteral("#RowsetSchema");
inline const QString xsi = QStringLiteral("http://www.w3.org/2001/XMLSchema-instance");
inline const QString xsd = QStringLiteral("http://www.w3.org/2001/XMLSchema");

} // namespace kelvane::standin::ns
