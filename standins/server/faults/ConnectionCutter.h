#pragma once

#include <string>

namespace kelvane::standin {

/// Closes the connection of a request from under the HTTP library, as a broken network would: every
/// later read and write on it fails. The socket is found by its two ends.
bool cutConnection(const std::string& remoteAddress, int remotePort, int localPort);

} // namespace kelvane::standin
