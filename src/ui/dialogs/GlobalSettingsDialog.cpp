#include "ui/dialogs/GlobalSettingsDialog.h"

#include "base/texts/LocaleResourceBundleLocator.h"
#include "presenters/settings/GlobalSettingsPresenter.h"
#include "ui/controls/SystemHandler.h"

namespace kelvane {

GlobalSettingsDialog::GlobalSettingsDialog(QObject* parent)
    : ScreenView(parent)
{
    _cancel = action(u"back"_qs, u"cancelButton"_qs, {}, [this] {
        if (_presenter)
            _presenter->onCloseButtonClicked();
    });
    _save = action(
        u"save"_qs, u"saveButton"_qs, {},
        [this] {
            if (_presenter)
                _presenter->onSaveButtonClicked();
        },
        true);
}

QString GlobalSettingsDialog::title() const
{
    return localized(u"globalSettings"_qs);
}

void GlobalSettingsDialog::setConnectionTimeout(int seconds)
{
    _timeout = QString::number(seconds);
    Q_EMIT valuesChanged();
}

void GlobalSettingsDialog::setCleanAfterUpload(bool clean)
{
    _clean = clean;
    Q_EMIT valuesChanged();
}

void GlobalSettingsDialog::setSyncIdleTime(int seconds)
{
    _idleTime = QString::number(seconds);
    Q_EMIT valuesChanged();
}

void GlobalSettingsDialog::aboutTapped()
{
    if (_presenter)
        _presenter->onShowAboutUsClicked();
}

void GlobalSettingsDialog::passwordTapped()
{
    if (_presenter)
        _presenter->onPasswordButtonClicked();
}

QUrl GlobalSettingsDialog::feedbackLink()
{
    return QUrl(u"mailto:"_qs + SystemHandler::supportAddress() + u"?subject=Kelvane Android 1.0 Feedback"_qs);
}

void GlobalSettingsDialog::feedbackTapped()
{
    SystemHandler::open(feedbackLink());
}

} // namespace kelvane
