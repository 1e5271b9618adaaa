/*
 * Wraps SQLite's default file system in a layer that passes calls on to it, but first counts those
 * that alter the disk. Installing looks up the real file system, fills in the layer's own
 * functions and registers the result; arming zeroes the count and picks the target. From then on
 * writes, truncations, syncs and deletions pass through one counting step, which raises SIGKILL
 * when the count meets the target. The counters belong to the process, so databases opened through
 * the layer share one count.
 */
#include "KillPoints.h"

#include <sqlite3.h>

#include <atomic>
#include <csignal>

namespace kelvane::faults {
namespace {

sqlite3_vfs* underlying = nullptr;
sqlite3_vfs layer;
sqlite3_io_methods methods;
std::atomic<long> counted{0};
std::atomic<long> killAt{0};
std::atomic<bool> armed{false};

struct LayerFile
{
    // Has to stay the first member: the engine knows the file only as a sqlite3_file, and the
    // casts here rely on both having the same address.
    sqlite3_file base;
    /// The underlying file, which lives right behind this one in the engine's allocation.
    sqlite3_file* file;
};

sqlite3_file* under(sqlite3_file* file)
{
    return reinterpret_cast<LayerFile*>(file)->file;
}

void change()
{
    if (!armed)
        return;
    // The count rises before the operation is passed on: with a target of 3, two operations reach
    // the disk and the third does not. The first count is 1, so a target of 0 never matches.
    if (++counted == killAt)
        std::raise(SIGKILL);
}

int close(sqlite3_file* file)
{
    sqlite3_file* real = under(file);
    return real->pMethods ? real->pMethods->xClose(real) : SQLITE_OK;
}

int read(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset)
{
    return under(file)->pMethods->xRead(under(file), buffer, amount, offset);
}

int write(sqlite3_file* file, const void* buffer, int amount, sqlite3_int64 offset)
{
    change();
    return under(file)->pMethods->xWrite(under(file), buffer, amount, offset);
}

int truncate(sqlite3_file* file, sqlite3_int64 size)
{
    change();
    return under(file)->pMethods->xTruncate(under(file), size);
}

int sync(sqlite3_file* file, int flags)
{
    change();
    return under(file)->pMethods->xSync(under(file), flags);
}

int fileSize(sqlite3_file* file, sqlite3_int64* size)
{
    return under(file)->pMethods->xFileSize(under(file), size);
}

int lock(sqlite3_file* file, int level)
{
    return under(file)->pMethods->xLock(under(file), level);
}

int unlock(sqlite3_file* file, int level)
{
    return under(file)->pMethods->xUnlock(under(file), level);
}

int checkReservedLock(sqlite3_file* file, int* result)
{
    return under(file)->pMethods->xCheckReservedLock(under(file), result);
}

int fileControl(sqlite3_file* file, int operation, void* argument)
{
    return under(file)->pMethods->xFileControl(under(file), operation, argument);
}

int sectorSize(sqlite3_file* file)
{
    return under(file)->pMethods->xSectorSize(under(file));
}

int deviceCharacteristics(sqlite3_file* file)
{
    return under(file)->pMethods->xDeviceCharacteristics(under(file));
}

int open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags)
{
    auto* layered = reinterpret_cast<LayerFile*>(file);
    // One LayerFile past the start begins the room that szOsFile reserves for the underlying file.
    layered->file = reinterpret_cast<sqlite3_file*>(layered + 1);
    const int result = underlying->xOpen(underlying, name, layered->file, flags, outFlags);
    // The engine closes a file whose methods are set, even when opening failed.
    layered->base.pMethods = layered->file->pMethods ? &methods : nullptr;
    return result;
}

int remove(sqlite3_vfs*, const char* name, int syncDirectory)
{
    change();
    return underlying->xDelete(underlying, name, syncDirectory);
}

int access(sqlite3_vfs*, const char* name, int flags, int* result)
{
    return underlying->xAccess(underlying, name, flags, result);
}

int fullPathname(sqlite3_vfs*, const char* name, int size, char* out)
{
    return underlying->xFullPathname(underlying, name, size, out);
}

} // namespace

void installKillPoints()
{
    // Must come before the registration below, after which the default is the layer itself and
    // would forward to itself.
    underlying = sqlite3_vfs_find(nullptr);
    // Version 1 of the file methods: no shared memory and no mapping, which a rollback journal does not need.
    methods = {};
    methods.iVersion = 1;
    methods.xClose = close;
    methods.xRead = read;
    methods.xWrite = write;
    methods.xTruncate = truncate;
    methods.xSync = sync;
    methods.xFileSize = fileSize;
    methods.xLock = lock;
    methods.xUnlock = unlock;
    methods.xCheckReservedLock = checkReservedLock;
    methods.xFileControl = fileControl;
    methods.xSectorSize = sectorSize;
    methods.xDeviceCharacteristics = deviceCharacteristics;

    // The copy keeps the entries not replaced below, such as those for time and randomness, going
    // straight to the real file system.
    layer = *underlying;
    layer.zName = "kill-points";
    layer.pNext = nullptr;
    layer.szOsFile = int(sizeof(LayerFile)) + underlying->szOsFile;
    layer.xOpen = open;
    layer.xDelete = remove;
    layer.xAccess = access;
    layer.xFullPathname = fullPathname;
    sqlite3_vfs_register(&layer, 1);
}

void armKillPoint(long n)
{
    counted = 0;
    killAt = n;
    // Set last, so that on the first arming nothing is counted before the count and the target are
    // in place.
    armed = true;
}

long countedOperations()
{
    return counted;
}

} // namespace kelvane::faults
