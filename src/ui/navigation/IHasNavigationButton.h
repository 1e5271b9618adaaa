#pragma once

#include "presenters/base/BarAction.h"

namespace kelvane {

/// A view of the tablet's contents pane that can carry the navigator button in its top bar's navigation area. The
/// pane hands the button to the view that should show it and takes it from every other.
class IHasNavigationButton
{
public:
    virtual ~IHasNavigationButton() = default;

    /// The button to show, or null to show none. The view tells its bar when this changes what the bar shows.
    virtual void setNavigationButton(BarAction* button) = 0;
};

} // namespace kelvane
