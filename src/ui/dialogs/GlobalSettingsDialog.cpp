#include "ui/dialogs/GlobalSettingsDialog.h"

#include "base/texts/LocaleResourceBundleLocator.h"
#include "presenters/settings/GlobalSettingsPresenter.h"
#include "ui/controls/SystemHandler.h"

namespace kelvane {

GlobalSettingsDialog::GlobalSettingsDialog(QObject* parent)
    : CancelSaveDialog(
        u"globalSettings"_qs, u"back"_qs,
        [this] {
            if (_presenter)
                _presenter->onCloseButtonClicked();
        },
        [this] {
            if (_presenter)
                _presenter->onSaveButtonClicked();
        },
        parent)
{}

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
