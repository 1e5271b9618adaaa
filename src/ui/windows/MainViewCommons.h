#pragma once

#include "shell/IMainWindow.h"
#include "shell/files/FileManagement.h"
#include "ui/dialogs/ModalView.h"
#include "ui/windows/FileOptionsRequest.h"

#include <QObject>
#include <QPointer>
#include <QSize>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace kelvane {

class AppController;
class BackButtonManager;
class ScreenView;
class ViewNavigator;

/// What the phone and the tablet windows share: the start-up, the busy overlay, the synchronisation notice flag,
/// alerts, prompts and confirmations in modal frames, the password dialog and the site editor. The layout
/// (`<Name>Layout.qml`) shows what this object decides; it reports the stage's size and the back key.
class MainViewCommons : public QObject, public IMainWindow
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made at start-up")
    Q_PROPERTY(bool tablet READ isTablet CONSTANT)
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    Q_PROPERTY(bool syncNotification READ syncNotification NOTIFY syncNotificationChanged)
    Q_PROPERTY(bool landscape READ landscape NOTIFY stageChanged)
    Q_PROPERTY(int stageWidth READ stageWidth NOTIFY stageChanged)
    Q_PROPERTY(int stageHeight READ stageHeight NOTIFY stageChanged)

public:
    MainViewCommons(BackButtonManager& backKeys, int densityClass, QObject* parent = nullptr);
    ~MainViewCommons() override;

    /// The start-up: the ping of the native host, the controller, its `go`, and the handler that swallows a back key
    /// nobody wants.
    void initializeApp();
    AppController* controller() const { return _ac.get(); }
    BackButtonManager& backKeys() const { return _backKeys; }

    virtual bool isTablet() const = 0;
    bool loading() const { return _loading; }
    bool syncNotification() const { return _syncNotification; }
    bool landscape() const { return _stageWidth > _stageHeight; }
    int stageWidth() const { return _stageWidth; }
    int stageHeight() const { return _stageHeight; }
    int densityClass() const { return _densityClass; }

    /// The layout's report of the stage: a resize is a rotation.
    Q_INVOKABLE void stageResized(int width, int height);

    // IMainWindow
    void showLoading() override;
    void hideLoading() override;
    void showAlert(const QString& title, const QString& message, std::function<void()> closed = {}) override;
    void showOkCancelAlert(const QString& title, const QString& message, std::function<void()> okCallback) override;
    void showOkCancelAlertWithCancelCallback(const QString& title, const QString& message,
                                             std::function<void()> okCallback,
                                             std::function<void()> cancelCallback) override;
    void showMultpleButtonsAlert(const QString& title, const QString& message, const QStringList& labelButtons,
                                 std::function<void(const QString&)> callBack,
                                 const QString& cancelButtonText = {}) override;
    void showPrompt(const QString& title, const QString& message, const QString& promptStr, const QString& text,
                    std::function<void(const QString&)> callback) override;
    void inputPassword(const QString& title, const QString& message, std::function<void(const QString&)> callback,
                       bool displayAsPassword) override;
    IPasswordView* passwordDialog() override;
    ICheckInDialog* createCheckInDialog() override;
    IApproveRejectDialog* createApproveRejectDialog(int status, const QString& comment,
                                                    std::function<void(int, const QString&)> callback) override;
    IAttachmentsView* createAttachmentListDialog() override;
    IGlobalSettingsView* createGlobalSettings() override;
    IListDetailsDialog* createListSettingsDialog() override;
    IAboutUsView* createAboutUsDialog() override;
    IHtmlBrowser* createHtmlBrowser() override;
    ILocalFilesListView* createSelectLocalFileDialog() override;
    IOffice365LoginView* createOffice365LoginView() override;
    void showAttachmentsPopOver(const QList<DialogOption>& options, QObject* anchor,
                                std::function<void(const DialogOption&)> callback) override;
    bool openUrl(const QUrl& url) override;
    IFileManagment& fileManagement() override { return _files; }
    void showSyncNotification() override;
    void hideSyncNotification() override;
    void showNavigationPopOver(QObject*) override {}
    void hideNavigationPopOver() override {}

Q_SIGNALS:
    void loadingChanged();
    void syncNotificationChanged();
    void stageChanged();
    /// A new frame for the modal layer, above everything shown before.
    void frameOpened(kelvane::ModalView* frame);
    /// The file options of a document, for a pop-over at the request's anchor.
    void fileOptionsOpened(kelvane::FileOptionsRequest* request);

protected:
    /// The size of an alert of this window: small by small on a tablet, by orientation on a phone.
    virtual QSize alertSize() const;
    virtual QSize promptSize() const;
    /// A frame over the window. The content becomes the frame's when it has no owner.
    ModalView* openFrame(ModalView::Settings settings);
    /// The OK/Cancel and multi-button alerts are never narrower than this.
    int adjustDialogWidth(int width) const;
    virtual void stageChangedEvent() {}

private:
    void openPrompt(const QString& title, const QString& message, const QString& text, bool displayAsPassword,
                    QSize size, std::function<void(const QString&)> callback);

    BackButtonManager& _backKeys;
    int _densityClass;
    std::unique_ptr<AppController> _ac;
    bool _loading = false;
    bool _syncNotification = false;
    int _stageWidth = 0;
    int _stageHeight = 0;
    QPointer<ModalView> _passwordFrame;
    FileManagement _files;
    /// Stands for the busy overlay among the back key's handlers.
    QObject _loadingKeys;
};

} // namespace kelvane
