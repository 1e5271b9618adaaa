#include "ui/screens/ContentHomeView.h"

namespace kelvane {

ContentHomeView::ContentHomeView(BarAction* navigatorButton, QObject* parent)
    : ScreenView(parent)
    , _navigatorButton(navigatorButton)
{}

void ContentHomeView::setPortrait(bool portrait)
{
    if (_portrait == portrait)
        return;
    _portrait = portrait;
    Q_EMIT barsChanged();
}

QList<BarAction*> ContentHomeView::navigationContent() const
{
    return _portrait ? QList<BarAction*>{_navigatorButton} : QList<BarAction*>{};
}

} // namespace kelvane
