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
    setTimeZone("UTC");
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
