#pragma once

#include "presenters/base/ChoiceRecords.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>

namespace kelvane {

class AppController;
class IAboutUsView;
class IApproveRejectDialog;
class IAttachmentsView;
class ICheckInDialog;
class IFileManagment;
class IGlobalSettingsView;
class IHtmlBrowser;
class IItemsView;
class IListDetailsDialog;
class IListsView2;
class ILocalFilesListView;
class IOffice365LoginView;
class IShowItemView;
class IPasswordView;
class ISiteEditorView;
class ISitesView;

/// The pane that browses from the sites through the levels of webs and lists. The views that it makes are
/// QObjects that it owns; a view that is popped is destroyed, and with it its presenter.
class INavigator
{
public:
    virtual ~INavigator() = default;

    virtual void setPresenter(AppController* controller) = 0;
    virtual ISitesView* createSitesView() = 0;
    virtual void showSitesView() = 0;
    virtual IListsView2* createListsView2() = 0;
    virtual void pushListsView(IListsView2* view) = 0;
    virtual void popListsView() = 0;
};

/// The pane that shows a list's items, an item and the local files. On a tablet its first view is the home view.
class IContents
{
public:
    virtual ~IContents() = default;

    virtual void setPresenter(AppController* controller) = 0;
    /// Back to the first view (tablet); nothing on a phone.
    virtual void clear() = 0;
    virtual void popView() = 0;
    virtual ILocalFilesListView* createLocalFilesListView() = 0;
    virtual void showLocalFilesListView(ILocalFilesListView* view) = 0;
    /// A new items screen, owned by the pane; pushing it shows it, popping it destroys it with its presenter.
    virtual IItemsView* createItemsView() = 0;
    /// `withBackButton`: a folder's screen, which offers the way back to the level below.
    virtual void pushItemsView(IItemsView* view, bool withBackButton) = 0;
    virtual IShowItemView* createShowItemView() = 0;
    virtual void pushShowItemView(IShowItemView* view) = 0;
};

/// What the controller asks of the main window: its panes, the busy overlay, alerts and prompts, the dialogs and
/// the navigator pop-over. Every dialog view that a factory makes is a QObject owned by the window.
class IMainWindow
{
public:
    virtual ~IMainWindow() = default;

    /// Lays out the panes once the store is open.
    virtual void doMainLayout() = 0;
    /// The phone window itself, or the tablet's panes; the same objects on every read.
    virtual INavigator& navigatorUI() = 0;
    virtual IContents& contentsUI() = 0;

    virtual void showLoading() = 0;
    virtual void hideLoading() = 0;

    /// One OK button; `closed` runs when it has been tapped.
    virtual void showAlert(const QString& title, const QString& message, std::function<void()> closed = {}) = 0;
    virtual void showOkCancelAlert(const QString& title, const QString& message, std::function<void()> okCallback) = 0;
    virtual void showOkCancelAlertWithCancelCallback(const QString& title, const QString& message,
                                                     std::function<void()> okCallback,
                                                     std::function<void()> cancelCallback) = 0;
    virtual void showMultpleButtonsAlert(const QString& title, const QString& message, const QStringList& labelButtons,
                                         std::function<void(const QString&)> callBack,
                                         const QString& cancelButtonText = {}) = 0;
    /// A text input preset to `text`; the callback gets the text on OK, nothing on Cancel.
    virtual void showPrompt(const QString& title, const QString& message, const QString& promptStr, const QString& text,
                            std::function<void(const QString&)> callback) = 0;
    virtual void inputPassword(const QString& title, const QString& message,
                               std::function<void(const QString&)> callback, bool displayAsPassword) = 0;

    /// A new password dialog on every call; it shows itself when its presenter picks a page.
    virtual IPasswordView* passwordDialog() = 0;
    virtual ISiteEditorView* createSiteEditorDialog() = 0;
    /// Its Save hands the answer to the item operations and closes it.
    virtual ICheckInDialog* createCheckInDialog() = 0;
    /// Opened with the item's status and comment; Save calls `callback` with the chosen status and the comment.
    virtual IApproveRejectDialog* createApproveRejectDialog(int status, const QString& comment,
                                                            std::function<void(int, const QString&)> callback) = 0;
    /// Its one button closes it.
    virtual IAttachmentsView* createAttachmentListDialog() = 0;
    virtual IGlobalSettingsView* createGlobalSettings() = 0;
    virtual IListDetailsDialog* createListSettingsDialog() = 0;
    virtual IAboutUsView* createAboutUsDialog() = 0;
    /// The viewer of addresses, HTML texts and files.
    virtual IHtmlBrowser* createHtmlBrowser() = 0;
    /// The picker of a local or shared file, shown with `showDialog`.
    virtual ILocalFilesListView* createSelectLocalFileDialog() = 0;
    /// The web sign-in, which the native host runs in a window of its own; never given to `showDialog`.
    virtual IOffice365LoginView* createOffice365LoginView() = 0;
    /// A modal frame on a tablet, newest on top; a view pushed on the stack on a phone. The view is one that a
    /// factory of this window made.
    virtual void showDialog(QObject* view, bool disableAnimations = false) = 0;
    /// Closes the newest dialog; nothing when none is open.
    virtual void hideDialog() = 0;

    /// The file options of a document in a pop-over at the control; the chosen option goes to the callback.
    virtual void showAttachmentsPopOver(const QList<DialogOption>& options, QObject* anchor,
                                        std::function<void(const DialogOption&)> callback) = 0;
    /// Hands an address to the system's handler: the web, mail, and the files of the shared folder, nothing else.
    /// False when it was refused or no handler took it.
    virtual bool openUrl(const QUrl& url) = 0;
    /// How files reach other programs; one for the whole run.
    virtual IFileManagment& fileManagement() = 0;

    virtual void showSyncNotification() = 0;
    virtual void hideSyncNotification() = 0;

    /// Tablet in portrait: the navigator pane in a pop-over at the button. Nothing on a phone.
    virtual void showNavigationPopOver(QObject* button) = 0;
    virtual void hideNavigationPopOver() = 0;
};

} // namespace kelvane
