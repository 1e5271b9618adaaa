#pragma once

#include <QString>

namespace kelvane {

/// Cuts a URL text into its host and its path, as the site's base URL, the transport's credentials and the rebasing
/// of web addresses need them.
namespace URLUtil {

/// The text after the first "//" up to the next "/", or to the end: the host with its port.
QString getServerNameWithPort(const QString& url);

/// From the first "/" after the host to the end, query and all; empty when none follows the host.
QString getPath(const QString& url);

} // namespace URLUtil

} // namespace kelvane
