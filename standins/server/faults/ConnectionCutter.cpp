/*
 * Finds the process's own socket for a connection by walking /proc/self/fd, which ties it to
 * Linux, and shuts down the first one whose local port, peer port and peer address all match.
 */
#include "server/faults/ConnectionCutter.h"

#include <QDir>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>

namespace kelvane::standin {
namespace {

int portOf(const sockaddr_storage& address)
{
    if (address.ss_family == AF_INET)
        return ntohs(reinterpret_cast<const sockaddr_in&>(address).sin_port);
    if (address.ss_family == AF_INET6)
        return ntohs(reinterpret_cast<const sockaddr_in6&>(address).sin6_port);
    // No real port is -1, so sockets of other families, such as Unix ones, do not match.
    return -1;
}

std::string hostOf(const sockaddr_storage& address)
{
    char text[INET6_ADDRSTRLEN] = {};
    if (address.ss_family == AF_INET)
        inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in&>(address).sin_addr, text, sizeof text);
    else if (address.ss_family == AF_INET6)
        inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6&>(address).sin6_addr, text, sizeof text);
    return text;
}

} // namespace

bool cutConnection(const std::string& remoteAddress, int remotePort, int localPort)
{
    // QDir::System is needed because socket entries are links that lead to no regular file.
    const QStringList descriptors = QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::Files | QDir::System);
    for (const QString& name : descriptors) {
        bool ok = false;
        const int descriptor = name.toInt(&ok);
        struct stat status = {};
        // A descriptor may have been closed since the listing; fstat then fails and it is skipped.
        if (!ok || fstat(descriptor, &status) != 0 || !S_ISSOCK(status.st_mode))
            continue;
        sockaddr_storage local = {};
        sockaddr_storage peer = {};
        socklen_t localSize = sizeof local;
        socklen_t peerSize = sizeof peer;
        // A listening socket has no peer, so getpeername fails and passes over it.
        if (getsockname(descriptor, reinterpret_cast<sockaddr*>(&local), &localSize) != 0
            || getpeername(descriptor, reinterpret_cast<sockaddr*>(&peer), &peerSize) != 0)
            continue;
        // The socket is shut down but not closed: the descriptor still belongs to the HTTP
        // library, and closing it here would free its number for reuse.
        if (portOf(local) == localPort && portOf(peer) == remotePort && hostOf(peer) == remoteAddress) {
            ::shutdown(descriptor, SHUT_RDWR);
            return true;
        }
    }
    return false;
}

} // namespace kelvane::standin
