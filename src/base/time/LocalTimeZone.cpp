#include "base/time/LocalTimeZone.h"

#include <QByteArray>
#include <QtGlobal>

#include <ctime>

namespace kelvane {

void pinLocalTimeZone()
{
    if (qEnvironmentVariableIsSet("TZ"))
        return;
    // The leading colon names the file that the library would read anyway, and makes it read that file once.
    qputenv("TZ", ":/etc/localtime");
    tzset();
}

} // namespace kelvane
