/*
 * Keeps the density class and the tablet flag as observable state and scales lengths by handing
 * the current class to Utils; a setter given the value already held emits nothing, so bindings are
 * not run again.
 */
#include "ui/theme/Display.h"

#include "presenters/icons/Utils.h"

namespace kelvane {

Display::Display(QObject* parent)
    : QObject(parent)
{}

void Display::setDensityClass(int densityClass)
{
    if (densityClass == _densityClass)
        return;
    _densityClass = densityClass;
    Q_EMIT densityClassChanged();
}

void Display::setTablet(bool tablet)
{
    if (tablet == _tablet)
        return;
    _tablet = tablet;
    Q_EMIT tabletChanged();
}

double Display::widthForCurrentDpi(double n) const
{
    return Utils::getWidthForCurrentDPI(n, _densityClass);
}

int Display::heightForDpi(int n) const
{
    return Utils::getHeightforDpi(n, _densityClass);
}

} // namespace kelvane
