/*
 * Builds the dialog's close button and versioned title, and opens the web site through the shared
 * address check.
 */
#include "ui/dialogs/AboutUsDialog.h"

#include "base/texts/LocaleResourceBundleLocator.h"
#include "domain/util/Utilities.h"
#include "ui/controls/SystemHandler.h"

namespace kelvane {

AboutUsDialog::AboutUsDialog(QObject* parent)
    : ScreenView(parent)
{
    _closeButton = action(
        u"close"_qs, u"cancelButton"_qs, {},
        [this] {
            // Looked up at each press, because the callback is set after construction.
            if (_close)
                _close();
        },
        true);
}

QString AboutUsDialog::title() const
{
    return localized(u"aboutUsTitle"_qs, {Utilities::getAppVersion()});
}

void AboutUsDialog::visitSiteTapped()
{
    SystemHandler::open(SystemHandler::webSite());
}

} // namespace kelvane
