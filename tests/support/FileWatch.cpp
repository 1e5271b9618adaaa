/*
 * Queues the kernel's inotify events for one path on a non-blocking descriptor, so the check
 * returns at once, even with nothing queued.
 */
#include "support/FileWatch.h"

#include <QFile>

#include <sys/inotify.h>
#include <unistd.h>

namespace kelvane {

FileWatch::FileWatch(const QString& path)
    : _fd(inotify_init1(IN_NONBLOCK))
{
    inotify_add_watch(_fd, QFile::encodeName(path).constData(), IN_OPEN | IN_ACCESS);
}

FileWatch::~FileWatch()
{
    close(_fd);
}

bool FileWatch::touched() const
{
    alignas(inotify_event) char events[4096];
    return read(_fd, events, sizeof events) > 0;
}

} // namespace kelvane
