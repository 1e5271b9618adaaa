/*
 * Derives a site's server address from its stored URL and its download folder from its row id.
 */
#include "domain/records/KelvaneSite.h"

#include "domain/util/URLUtil.h"
#include "domain/util/Utilities.h"

namespace kelvane {

QString KelvaneSite::baseUrl() const
{
    const QString address = url.value_or(QString());
    const qsizetype slashes = address.indexOf(u"//");
    const QString scheme = slashes < 0 ? address : address.left(slashes);
    return scheme + QStringLiteral("//") + URLUtil::getServerNameWithPort(address);
}

QString KelvaneSite::getLocalFolderPath() const
{
    // NaN is tested first because converting it to an integer is undefined. Row 12.0 gives "12".
    const QString row = std::isnan(rowId) ? QStringLiteral("NaN") : QString::number(static_cast<qint64>(rowId));
    return Utilities::appendPathComponent(Utilities::getRootDataPath(), row);
}

} // namespace kelvane
