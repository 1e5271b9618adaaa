#include "presenters/pwd/PasswordPresenter.h"

#include "base/texts/LocaleResourceBundleLocator.h"
#include "data/DataManager.h"
#include "store/key/EncryptionKeyGenerator.h"

namespace kelvane {

PasswordPresenter::PasswordPresenter(QString mode, DataManager& dataManager, IPasswordView& view, Outcome callback,
                                     QObject* parent)
    : QObject(parent)
    , _mode(std::move(mode))
    , _dataManager(dataManager)
    , _view(view)
    , _callback(std::move(callback))
{}

void PasswordPresenter::go()
{
    if (_mode == MODE_SET) {
        _view.setTitle(localized(u"protectLocalData.help.title"_qs));
        _view.setMessage(localized(u"protectLocalData.help.message"_qs));
        _helpPage = true;
        _view.showHelp();
    } else if (_mode == MODE_ENTER) {
        _view.setTitle(localized(u"protectLocalData.enterPassword.title"_qs));
        _view.setMessage(localized(u"protectLocalData.enterPassword.message"_qs));
        _view.showEnterPassword();
    } else if (!_dataManager.dataStoragePasswordProtected()) {
        showSetPage();
    } else {
        _view.setTitle(localized(u"protectLocalData.changePassword.title"_qs));
        _view.setMessage(localized(u"protectLocalData.changePassword.message"_qs)
                         + localized(u"protectLocalData.passwordRequirements"_qs));
        _view.showChangePassword();
    }
}

void PasswordPresenter::showSetPage()
{
    _view.setTitle(localized(u"protectLocalData.setPassword.title"_qs));
    _view.setMessage(localized(u"protectLocalData.setPassword.message"_qs)
                     + localized(u"protectLocalData.passwordRequirements"_qs));
    _view.showSetPassword();
}

void PasswordPresenter::onOkButtonClicked()
{
    const QString title = localized(u"validationError"_qs);
    if (_helpPage) {
        _helpPage = false;
        showSetPage();
        return;
    }
    if (_mode == MODE_ENTER) {
        const QString password = _view.password1();
        if (_dataManager.dataStorageTestPassword(password))
            finish(true, password);
        else
            _view.showValidation(title, localized(u"invalidPassword"_qs));
        return;
    }
    if (_mode == MODE_CHANGE && !_dataManager.dataStorageTestPassword(_view.oldPassword())) {
        _view.showValidation(title, localized(u"invalidPassword"_qs));
        return;
    }
    const QString password = _view.password1();
    if (password != _view.password2()) {
        _view.showValidation(title, localized(u"passwordAndConfirmationMismatch"_qs));
        return;
    }
    if (password.isEmpty() || EncryptionKeyGenerator::validateStrongPassword(password)) {
        finish(!password.isEmpty(), password);
        return;
    }
    _view.showValidation(title,
                         localized(u"passwordStrengthLow"_qs) + localized(u"protectLocalData.passwordRequirements"_qs));
}

void PasswordPresenter::finish(bool protect, const QString& password)
{
    // The view goes first: the callback opens the store and lays out the screens behind it.
    _view.close();
    if (_callback)
        _callback(protect, password);
}

void PasswordPresenter::onCancelButtonClicked()
{
    if (_mode == MODE_SET && _callback)
        _callback(false, std::nullopt);
}

} // namespace kelvane
