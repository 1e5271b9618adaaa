#pragma once

namespace kelvane {

/// In a program that links this, OpenSSL's own allocations go to the C library's allocator, past the address checker.
/// A program whose checker records a whole call stack for each allocation and each release would otherwise spend most
/// of its time on OpenSSL: stretching a store key makes hundreds of thousands of them. Every allocation of ours and
/// of Qt is still checked.
///
/// The hand-over runs before the libraries' initialisers, as OpenSSL's allocate already. False when OpenSSL refused it.
[[nodiscard]] bool cryptoUsesPlainMemory();

} // namespace kelvane
