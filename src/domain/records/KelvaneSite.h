#pragma once

#include "domain/enums/ServiceEnums.h"

#include <QString>

#include <cmath>
#include <limits>
#include <memory>
#include <optional>

namespace kelvane {

/// A connection to a site that the person stored: its address, how it signs in, and the credentials.
struct KelvaneSite
{
    explicit KelvaneSite(std::optional<QString> title = {}, std::optional<QString> url = {})
        : url(std::move(url))
        , title(std::move(title))
    {}

    std::optional<QString> domain;
    std::optional<QString> userName;
    /// Held in memory for the transport only.
    std::optional<QString> password;
    /// As the person entered it.
    std::optional<QString> url;
    /// The connection's name in the list of sites. One that ends in "_R" keeps web addresses as the server gives them.
    std::optional<QString> title;
    int order = 0;
    ServiceAuthenticationMethodEnum authMethod = ServiceAuthenticationMethodEnum::WindowsBase;
    /// The serial of the stored row; not a number until the site is stored.
    double rowId = std::numeric_limits<double>::quiet_NaN();

    bool isStored() const { return !std::isnan(rowId); }

    /// The scheme, "//" and the host with its port.
    QString baseUrl() const;

    /// The folder of the site's downloaded files, named by its row.
    QString getLocalFolderPath() const;
};

using KelvaneSitePtr = std::shared_ptr<KelvaneSite>;

} // namespace kelvane
