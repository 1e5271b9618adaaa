#pragma once

#include "base/async/EventDispatcher.h"
#include "data/DataManager.h"
#include "presenters/base/AppEvent.h"
#include "presenters/base/PresenterEvent.h"

#include <QList>
#include <QObject>
#include <QPointer>

namespace kelvane {

class AttachmentTypeEnum;
class FilesController;
class IMainWindow;
class ListsViewPresenter2;
class Office365LoginPresenter;
class PasswordPresenter;
class SitesViewPresenter;

/// The one controller of the run. It owns the data manager and the event bus, runs the start-up (password step,
/// store, panes, synchronisation notice, sites screen), turns presenter events into the busy overlay and the error
/// alert, and routes every AppEvent to its flow: one handler per type. Flows of later screens register their
/// handlers in `registerHandlers` beside these.
class AppController : public QObject
{
    Q_OBJECT

public:
    explicit AppController(IMainWindow& mainWindow, QObject* parent = nullptr);
    ~AppController() override;

    /// The start-up; once, right after construction.
    void go();

    EventDispatcher& eventBus() { return _bus; }
    DataManager& dataManager() { return _dm; }

    // What the panes call.
    void onGoBackClicked();
    void goBackInContents();
    void goBackInNavigator();

    // Browsing.
    void siteSelectionCallback(const KelvaneSitePtr& site);
    void siteSelectionContinuation(const KelvaneSitePtr& site);
    void showWebSiteContents(const KelvaneWebPtr& web, bool favorites, bool root);
    void office365Login(const KelvaneSitePtr& site);

    // Documents, attachments, addresses and HTML.
    /// An item's document (no name), or its attachment of that title, fetched and then shown: with an anchor as
    /// the file options at that control, otherwise in the viewer. A wiki page and a link go to the viewer as they are.
    void onAttachmentClicked(const KelvaneItemPtr& item, const std::optional<QString>& attachmentName,
                             QObject* displayObject = nullptr);
    /// A file's path, an address or an HTML text: the file options at the anchor, or the viewer without one. An
    /// address that is not on the web is refused with an alert.
    void showAttachment(const QString& content, const QString& title, const AttachmentTypeEnum& kind,
                        QObject* displayObject);
    FilesController* filesController() const { return _filesController.get(); }

    /// The error alert for a failure of any kind; hides the busy overlay first.
    void showErrorAlert(const PresenterEvent::Failure& failure);

    bool isBusy() const { return _busy; }
    qsizetype listsDepth() const { return _listsStack.size(); }
    bool navigationPopOverShown() const { return _navigationPopOver; }
    /// The presenter of the web level on top, or null at the sites.
    ListsViewPresenter2* topListsPresenter() const;

Q_SIGNALS:
    /// The sites screen is shown: the start-up is over.
    void started();

private:
    void registerHandlers();
    /// The item operations: deletion, the check-in and approval dialogs.
    void registerItemFlowHandlers();
    void registerFileFlows();
    void registerDialogFlows();
    void handleEvent(const QString& type, std::function<void(const AppEvent::Payload&)> handler);
    void showLocalFiles();
    void showFilePicker(const AppEvent::Payload& request, const QFileInfoList& files, const QString& title);
    void showGlobalSettings();
    void editListSettings(const KelvaneListPtr& list);
    void changePassword();
    void showAboutUs();

    void onPresenterEvent(const PresenterEvent& event);
    void showBusy();
    void hideBusy();
    void startWithPassword(const std::optional<QString>& password);
    void storeFailed(const QString& details);

    void editSite(const KelvaneSitePtr& site);
    void showNavigationPopOver(const AppEvent::Payload& payload);
    void hideNavigationPopOver();

    IMainWindow& _mainWindow;
    DataManager _dm;
    EventDispatcher _bus;
    QPointer<SitesViewPresenter> _sitesPresenter;
    QList<QPointer<ListsViewPresenter2>> _listsStack;
    QPointer<QObject> _pendingListsView;
    QPointer<PasswordPresenter> _passwordPresenter;
    std::unique_ptr<FilesController> _filesController;
    QPointer<Office365LoginPresenter> _loginPresenter;
    bool _busy = false;
    bool _navigationPopOver = true;
};

} // namespace kelvane
