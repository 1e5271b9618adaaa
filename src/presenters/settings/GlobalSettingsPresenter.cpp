#include "presenters/settings/GlobalSettingsPresenter.h"

#include "base/texts/LocaleResourceBundleLocator.h"
#include "domain/settings/GlobalSettingsManager.h"
#include "presenters/base/AppEvent.h"

namespace kelvane {

GlobalSettingsPresenter::GlobalSettingsPresenter(EventDispatcher& bus, IDataManager&, IGlobalSettingsView& view,
                                                 std::function<void()> closeCallback, QObject* parent)
    : PresenterBase(bus, true, parent)
    , _view(view)
    , _closeCallback(std::move(closeCallback))
{}

void GlobalSettingsPresenter::concretePrepare(std::function<void()> done)
{
    GlobalSettingsManager& manager = GlobalSettingsManager::getInstance();
    manager.openSettings();
    setData(manager.getGlobalSettings());
    done();
}

void GlobalSettingsPresenter::setData(const KelvaneGlobalSettings& settings)
{
    _view.setCleanAfterUpload(settings.removeLocalFilesAfterUpload);
    _view.setConnectionTimeout(settings.maxTimeOut);
    _view.setSyncIdleTime(settings.syncIdleTime);
}

bool GlobalSettingsPresenter::onSaveButtonClicked()
{
    if (_view.connectionTimeout() < MIN_MAXTIMEOUT) {
        dispatch(AppEvent::urgentAlert(
            localized(u"validationError"_qs),
            localized(u"globalSettings.maxTimeout.minValue"_qs, {QString::number(MIN_MAXTIMEOUT)})));
        return false;
    }
    GlobalSettingsManager& manager = GlobalSettingsManager::getInstance();
    KelvaneGlobalSettings settings = manager.getGlobalSettings();
    settings.maxTimeOut = _view.connectionTimeout();
    settings.removeLocalFilesAfterUpload = _view.cleanAfterUpload();
    settings.syncIdleTime = _view.syncIdleTime();
    manager.saveGlobalSettings(settings);
    if (_closeCallback)
        _closeCallback();
    return true;
}

void GlobalSettingsPresenter::onCloseButtonClicked()
{
    if (_closeCallback)
        _closeCallback();
}

void GlobalSettingsPresenter::onShowAboutUsClicked()
{
    dispatch(AppEvent::showAboutUsDialog());
}

void GlobalSettingsPresenter::onPasswordButtonClicked()
{
    dispatch(AppEvent::changePassword());
}

} // namespace kelvane
