#pragma once

namespace kelvane::faults {

/// Puts a file layer under the SQL engine that counts what changes files on disk (writes, truncations, flushes and
/// deletions) and kills the process with SIGKILL just before the chosen one, as a phone that ends the program at
/// any moment would. It becomes the engine's default, so it must be installed before the store opens.
void installKillPoints();

/// Counts from now and kills before operation n; 0 only counts.
void armKillPoint(long n);
long countedOperations();

} // namespace kelvane::faults
