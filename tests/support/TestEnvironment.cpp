#include "support/TestEnvironment.h"

#include <ctime>

namespace kelvane {
namespace {

void setTimeZone(const QByteArray& zone)
{
    qputenv("TZ", zone);
    tzset();
}

} // namespace

void prepareTestEnvironment()
{
    // A zone is set before Qt first reads one; the zone tables run once a zone, each in a process of its own.
    const QByteArray zone = qgetenv("KELVANE_TEST_ZONE");
    setTimeZone(zone.isEmpty() ? QByteArray("UTC") : zone);
    qputenv("LC_ALL", "C.UTF-8");
    QLocale::setDefault(QLocale("en_US"));
    for (const char* variable : {"http_proxy", "https_proxy", "all_proxy", "HTTP_PROXY", "HTTPS_PROXY", "ALL_PROXY"})
        qunsetenv(variable);
}

ScopedTimeZone::ScopedTimeZone(const QByteArray& zone)
    : _previous(qgetenv("TZ"))
{
    setTimeZone(zone);
}

ScopedTimeZone::~ScopedTimeZone()
{
    setTimeZone(_previous);
}

ScopedLocale::ScopedLocale(const QString& name)
{
    QLocale::setDefault(QLocale(name));
}

ScopedLocale::~ScopedLocale()
{
    QLocale::setDefault(_previous);
}

} // namespace kelvane
