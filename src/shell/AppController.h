#pragma once

#include "base/async/EventDispatcher.h"
#include "data/DataManager.h"
#include "presenters/base/AppEvent.h"
#include "presenters/base/PresenterEvent.h"

#include <QList>
#include <QObject>
#include <QPointer>

namespace kelvane {

class SyncManagerEvent;

class AttachmentTypeEnum;
class FilesController;
class IItemsView;
class IMainWindow;
class ItemOperations;
class ItemsPresenter;
class ListsViewPresenter2;
class Office365LoginPresenter;
class ShowItemViewPresenter;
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

    // Lists, folders and items.
    void listClicked(const KelvaneListPtr& list);
    /// A folder without `showFolderDetails` opens as a folder.
    void itemClicked(const KelvaneItemPtr& item, const KelvaneItemPtr& folder = {}, bool newItem = false,
                     bool editItem = false, bool showFolderDetails = false);
    void folderClicked(const KelvaneItemPtr& folder);
    /// A new item of the content type, filled with the fields' defaults, on the edit form.
    void newItemRequested(const KelvaneListPtr& list, const KelvaneContentTypePtr& contentType,
                          const KelvaneItemPtr& folder);
    /// An edit copy of the item on the edit form; the navigator stays as it is.
    void editItemRequested(const KelvaneItemPtr& item, const KelvaneItemPtr& folder);
    /// The item screen's way back; with `refresh` the items below read their first page again first.
    void onGoBackToItemsView(bool refresh = false);
    /// An item's icon or attachments summary tapped: a library's document, the one attachment, or the list of
    /// several; the file options point at the anchor when there is one. A folder's does nothing.
    void itemImageClicked(const KelvaneItemPtr& item, QObject* anchor = nullptr);
    /// The attachments of an item in their list dialog; a tapped row opens that attachment.
    void allAttachmentsClickCallback(const KelvaneItemPtr& item);

    /// The error alert for a failure of any kind; hides the busy overlay first.
    void showErrorAlert(const PresenterEvent::Failure& failure);

    bool isBusy() const { return _busy; }
    qsizetype listsDepth() const { return _listsStack.size(); }
    bool navigationPopOverShown() const { return _navigationPopOver; }
    /// The presenter of the web level on top, or null at the sites.
    ListsViewPresenter2* topListsPresenter() const;
    qsizetype itemsDepth() const { return _itemsStack.size(); }
    qsizetype contentsDepth() const { return _contentsStack.size(); }
    ItemsPresenter* topItemsPresenter() const;
    ShowItemViewPresenter* topItemPresenter() const;

Q_SIGNALS:
    /// The sites screen is shown: the start-up is over.
    void started();

private:
    void registerHandlers();
    /// The item screen, pushed once its presenter is ready.
    void showItemScreen(const KelvaneItemPtr& item, const KelvaneItemPtr& folder, bool newItem, bool editItem);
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
    void pendingUpdateRefused(const SyncManagerEvent& event);

    void editSite(const KelvaneSitePtr& site);
    /// A new items screen of the contents pane.
    IItemsView* newItemsView();
    /// Prepares a list's or a folder's items screen and shows it once its first page is there.
    void showItemsLevel(IItemsView* view, ItemsPresenter* presenter, bool folder);
    void showNavigationPopOver(const AppEvent::Payload& payload);
    void hideNavigationPopOver();

    IMainWindow& _mainWindow;
    DataManager _dm;
    EventDispatcher _bus;
    QPointer<SitesViewPresenter> _sitesPresenter;
    QList<QPointer<ListsViewPresenter2>> _listsStack;
    QPointer<QObject> _pendingListsView;
    QList<QPointer<ItemsPresenter>> _itemsStack;
    QList<QPointer<ShowItemViewPresenter>> _contentsStack;
    QPointer<QObject> _pendingItemsView;
    QPointer<PasswordPresenter> _passwordPresenter;
    std::unique_ptr<FilesController> _filesController;
    std::unique_ptr<ItemOperations> _itemOperations;
    QPointer<Office365LoginPresenter> _loginPresenter;
    bool _busy = false;
    bool _navigationPopOver = true;
};

} // namespace kelvane
