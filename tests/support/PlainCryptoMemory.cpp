#include "support/PlainCryptoMemory.h"

#include <openssl/crypto.h>

#include <cstddef>

// The C library's own allocator, which the address checker does not replace.
extern "C" void* __libc_malloc(std::size_t size);               // NOLINT(bugprone-reserved-identifier)
extern "C" void* __libc_realloc(void* block, std::size_t size); // NOLINT(bugprone-reserved-identifier)
extern "C" void __libc_free(void* block);                       // NOLINT(bugprone-reserved-identifier)

namespace kelvane {
namespace {

bool handedOver = false;

// These run before the address checker has started, and touch no memory of their own.
__attribute__((no_sanitize_address)) void* allocate(std::size_t size, const char* /*file*/, int /*line*/)
{
    return __libc_malloc(size);
}

__attribute__((no_sanitize_address)) void* reallocate(void* block, std::size_t size, const char* /*file*/, int /*line*/)
{
    return __libc_realloc(block, size);
}

__attribute__((no_sanitize_address)) void release(void* block, const char* /*file*/, int /*line*/)
{
    __libc_free(block);
}

__attribute__((no_sanitize_address)) void handOver(int /*argc*/, char** /*argv*/, char** /*environment*/)
{
    handedOver = CRYPTO_set_mem_functions(allocate, reallocate, release) == 1;
}

// Functions of the pre-initialisation array run before any library's initialiser: OpenSSL's take memory already.
__attribute__((section(".preinit_array"), used)) void (*const handOverFirst)(int, char**, char**) = handOver;

} // namespace

bool cryptoUsesPlainMemory()
{
    return handedOver;
}

} // namespace kelvane
