#pragma once

#include "data/DataManagerError.h"

namespace kelvane {

/// Whether a write failed because no connection to the server could be made at all: the host was not found, the
/// network was unreachable or the server refused the connection. Such a request cannot have reached the server, so
/// a caller may keep the change in the offline queue instead. Any other failure, a broken connection or a silent
/// server among them, may have reached it and stays a failure.
bool isUnreachable(const DataManagerError& error);

} // namespace kelvane
