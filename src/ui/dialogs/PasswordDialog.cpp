#include "ui/dialogs/PasswordDialog.h"

#include "presenters/pwd/PasswordPresenter.h"

namespace kelvane {

PasswordDialog::PasswordDialog(std::function<void(PasswordDialog*)> present,
                               std::function<void(const QString&, const QString&)> validation,
                               std::function<void()> dismiss, QObject* parent)
    : ScreenView(parent)
    , _present(std::move(present))
    , _validation(std::move(validation))
    , _dismiss(std::move(dismiss))
{
    _ok = action(
        u"ok"_qs, u"OK"_qs, {},
        [this] {
            if (_presenter)
                _presenter->onOkButtonClicked();
        },
        true);
    _cancel = action(u"cancel"_qs, u"cancelButton"_qs, {}, [this] {
        if (_presenter)
            _presenter->onCancelButtonClicked();
        // The presenter never closes the view on a cancel: the view takes itself away.
        close();
    });
}

void PasswordDialog::setTitle(const QString& title)
{
    _title = title;
    Q_EMIT barsChanged();
}

void PasswordDialog::setMessage(const QString& message)
{
    _message = message;
    Q_EMIT pageChanged();
}

void PasswordDialog::show(const QString& page)
{
    _page = page;
    _old.clear();
    _password1.clear();
    _password2.clear();
    Q_EMIT inputsChanged();
    Q_EMIT pageChanged();
    Q_EMIT barsChanged();
    if (!_shown && _present) {
        _shown = true;
        _present(this);
    }
}

void PasswordDialog::showValidation(const QString& title, const QString& message)
{
    if (_validation)
        _validation(title, message);
}

void PasswordDialog::close()
{
    if (!_shown)
        return;
    _shown = false;
    if (_dismiss)
        _dismiss();
}

QList<BarAction*> PasswordDialog::navigationContent() const
{
    // The enter page has no way on but the right password.
    return _page == u"enter" ? QList<BarAction*>{} : QList<BarAction*>{_cancel};
}

} // namespace kelvane
