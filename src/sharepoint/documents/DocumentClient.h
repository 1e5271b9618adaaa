#pragma once

#include "domain/records/KelvaneSite.h"
#include "sharepoint/errors/RemoteServiceError.h"

#include <optional>

namespace kelvane {

class HttpClient;

/// A new client that carries the site's Windows credentials for the host of the site's own address; a forms or
/// claims site's session travels as a cookie instead.
HttpClient* createHttpClient(const KelvaneSite& site);

/// The error of a completion whose status is not 2xx; nothing when it is.
std::optional<RemoteServiceError> statusError(int status, const QString& body = {});

} // namespace kelvane
