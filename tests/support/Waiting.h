#pragma once

#include <functional>

namespace kelvane {

/// Runs the event loop until the condition holds. False when it still does not after a generous deadline.
[[nodiscard]] bool waitUntil(const std::function<bool()>& condition);

/// Delivers the events that are already due, deferred deletions included.
void drainEvents();

} // namespace kelvane
