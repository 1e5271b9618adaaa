/*
 * Keeps the navigator button in a QPointer, so a button deleted elsewhere leaves the bar content
 * empty, not dangling.
 */
#include "ui/screens/ContentHomeView.h"

namespace kelvane {

void ContentHomeView::setNavigationButton(BarAction* button)
{
    if (_navigationButton == button)
        return;
    _navigationButton = button;
    Q_EMIT barsChanged();
}

QList<BarAction*> ContentHomeView::navigationContent() const
{
    return _navigationButton ? QList<BarAction*>{_navigationButton.data()} : QList<BarAction*>{};
}

} // namespace kelvane
