#pragma once

#include "data/IDataManager.h"
#include "domain/settings/KelvaneGlobalSettings.h"
#include "presenters/base/PresenterBase.h"
#include "presenters/settings/IGlobalSettingsView.h"

namespace kelvane {

/// The logic of the global settings dialog: the connection time-out, the removal of local files after an upload
/// and the synchronisation idle time, read afresh from the settings file at each opening. It leads on to the about
/// dialog and to the local-data password. Quiet. The controller sets it as the view's presenter.
class GlobalSettingsPresenter : public PresenterBase
{
    Q_OBJECT

public:
    static constexpr int MIN_MAXTIMEOUT = 15;
    /// Declared as the shortest idle time; the dialog's value is not checked against it.
    static constexpr int MIN_SYNC_IDLE_TIME = 30;

    GlobalSettingsPresenter(EventDispatcher& bus, IDataManager& dataManager, IGlobalSettingsView& view,
                            std::function<void()> closeCallback, QObject* parent = nullptr);

    void setData(const KelvaneGlobalSettings& settings);
    /// True when the settings were saved and the dialog closed.
    bool onSaveButtonClicked();
    void onCloseButtonClicked();
    void onShowAboutUsClicked();
    void onPasswordButtonClicked();

protected:
    void concretePrepare(std::function<void()> done) override;

private:
    IGlobalSettingsView& _view;
    std::function<void()> _closeCallback;
};

} // namespace kelvane
