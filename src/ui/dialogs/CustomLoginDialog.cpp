#include "ui/dialogs/CustomLoginDialog.h"

#include "presenters/signin/Office365LoginPresenter.h"
#include "shell/host/Android.h"

namespace kelvane {

CustomLoginDialog::CustomLoginDialog(QObject* parent)
    : QObject(parent)
{}

void CustomLoginDialog::show()
{
    Android::openLoginDialog(_url, COOKIE_NAME,
                             ownedBy(this,
                                     [this](const QString& cookies) {
                                         if (_presenter)
                                             _presenter->onCookieRead(cookies);
                                     }),
                             ownedBy(this, [this] {
                                 if (_presenter)
                                     _presenter->onCancelClicked();
                             }));
}

} // namespace kelvane
