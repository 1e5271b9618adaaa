#pragma once

#include "presenters/base/BarAction.h"

#include <QList>

namespace kelvane {

/// A screen with controls of its own for the navigator's bottom bar. A wrapper shows them while the screen is
/// active and leaves the bar's areas empty under any other view.
class IHasBottomBarControls
{
public:
    virtual ~IHasBottomBarControls() = default;

    /// The bar's left area.
    virtual QList<BarAction*> bottomBarNavigation() const { return {}; }
    /// The bar's middle area.
    virtual QList<BarAction*> bottomBarTitle() const { return {}; }
    /// The bar's right area.
    virtual QList<BarAction*> bottomBarAction() const { return {}; }
};

} // namespace kelvane
