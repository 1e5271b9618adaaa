#pragma once

#include "presenters/base/ViewContracts.h"

namespace kelvane {

/// What the items and item presenters ask of every screen they drive.
class INavigableView : public IView
{
public:
    virtual void setTitle(const QString& title) = 0;
    /// Whether the screen offers a back control of its own.
    virtual void setBackVisibility(bool visible) = 0;
};

} // namespace kelvane
