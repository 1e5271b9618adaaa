#pragma once

#include "base/async/Callback.h"
#include "sharepoint/errors/RemoteServiceError.h"

namespace kelvane {

/// Runs the function from the event loop, never inside the caller, so that a callback never runs before the call
/// that caused it has returned.
void later(Callback<> function);

/// Hands the error to the callback later.
void failLater(Callback<const RemoteServiceError&> error, RemoteServiceError failure);

} // namespace kelvane
