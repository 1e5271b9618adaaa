#pragma once

#include "presenters/base/ViewContracts.h"

#include <QString>

namespace kelvane {

class Office365LoginPresenter;

/// The web sign-in of an Office 365 site: it starts at an address and reports the cookies it ends with, or that it
/// was abandoned, to its presenter.
class IOffice365LoginView : public IView
{
public:
    virtual void setPresenter(Office365LoginPresenter* presenter) = 0;
    virtual void setUrl(const QString& url) = 0;
    virtual void show() = 0;
    virtual void close() = 0;
};

} // namespace kelvane
