#pragma once

#include "presenters/base/ViewContracts.h"

#include <functional>

namespace kelvane {

/// The about dialog: the version, what the program does, and the maker's web site. Its close button runs the close
/// callback.
class IAboutUsView : public IView
{
public:
    virtual void setCloseCallback(std::function<void()> close) = 0;
};

} // namespace kelvane
