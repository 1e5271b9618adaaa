/*
 * Passes an address to the desktop only after the program's rule for addresses allows it, and
 * supplies the support address and web site set at build time.
 */
#include "ui/controls/SystemHandler.h"

#include "base/Logging.h"
#include "shell/files/SystemLinks.h"

#include <QDesktopServices>

namespace kelvane {

SystemHandler::SystemHandler(QObject* parent)
    : QObject(parent)
{}

bool SystemHandler::open(const QUrl& url)
{
    if (!SystemLinks::mayOpenExternally(url)) {
        qCWarning(lcShell) << "An address of this kind is not handed out:" << url.scheme();
        return false;
    }
    // True means the desktop accepted the request, not that a page loaded.
    return QDesktopServices::openUrl(url);
}

QString SystemHandler::supportAddress()
{
    return QStringLiteral(KELVANE_SUPPORT_ADDRESS);
}

QUrl SystemHandler::webSite()
{
    return QUrl(QStringLiteral(KELVANE_WEB_SITE));
}

} // namespace kelvane
