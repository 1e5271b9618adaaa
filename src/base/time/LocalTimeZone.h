#pragma once

namespace kelvane {

/// Lets the C library keep the system's time zone instead of looking up its file again for every conversion of a
/// moment to local time, which costs a file-system call each time. Call it once at start, before any thread starts.
/// A zone that the environment already names is kept; a change of the system's zone is then seen after a restart.
void pinLocalTimeZone();

} // namespace kelvane
