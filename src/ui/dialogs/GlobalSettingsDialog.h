#pragma once

#include "presenters/settings/IGlobalSettingsView.h"
#include "ui/dialogs/CancelSaveDialog.h"

namespace kelvane {

/// The global settings: the connection time-out, and the buttons to the about dialog, the feedback mail and the
/// local-data password. The removal of local files after an upload and the idle time are carried in hidden rows,
/// so that a save writes them back as they were read. Cancel is named "back", so the back key cancels.
class GlobalSettingsDialog : public kelvane::CancelSaveDialog, public IGlobalSettingsView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the main window")
    Q_PROPERTY(QString connectionTimeoutText MEMBER _timeout NOTIFY valuesChanged)
    Q_PROPERTY(QString syncIdleTimeText MEMBER _idleTime NOTIFY valuesChanged)
    Q_PROPERTY(bool cleanAfterUpload READ cleanAfterUpload WRITE setCleanAfterUpload NOTIFY valuesChanged)

public:
    explicit GlobalSettingsDialog(QObject* parent = nullptr);

    Q_INVOKABLE void aboutTapped();
    Q_INVOKABLE void passwordTapped();
    /// A mail to the support address, in the system's mail program.
    Q_INVOKABLE void feedbackTapped();
    /// "mailto:", the support address, "?subject=" and the subject.
    static QUrl feedbackLink();

    // IGlobalSettingsView
    int connectionTimeout() const override { return _timeout.toInt(); }
    void setConnectionTimeout(int seconds) override;
    bool cleanAfterUpload() const override { return _clean; }
    void setCleanAfterUpload(bool clean) override;
    int syncIdleTime() const override { return _idleTime.toInt(); }
    void setSyncIdleTime(int seconds) override;
    void setPresenter(GlobalSettingsPresenter* presenter) override { _presenter = presenter; }

Q_SIGNALS:
    void valuesChanged();

protected:
    QString layoutFile() const override { return u"dialogs/GlobalSettingsDialogLayout.qml"_qs; }

private:
    GlobalSettingsPresenter* _presenter = nullptr;
    QString _timeout;
    QString _idleTime;
    bool _clean = false;
};

} // namespace kelvane
