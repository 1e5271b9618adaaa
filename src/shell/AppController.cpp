/*
 * Joins the presenters' events to the main window and starts the program in stages. The
 * constructor registers the handlers on the bus; go finds out whether a password is needed;
 * startWithPassword opens the store, lays out the window, follows the synchronisation and brings
 * up the sites. An exception from the store at either stage leads to storeFailed and stops the
 * start. The loading overlay has one shared flag, _busy, which showBusy and hideBusy keep in step
 * with the window.
 */
#include "shell/AppController.h"

#include "base/Logging.h"
#include "base/async/SyncManagerEvent.h"
#include "base/texts/LocaleResourceBundleLocator.h"
#include "data/sync/SyncEventData.h"
#include "data/sync/SyncManager.h"
#include "domain/storage/Backend.h"
#include "presenters/editing/GlobalEditorPresenter.h"
#include "presenters/lists/ListsViewPresenter2.h"
#include "presenters/pwd/PasswordPresenter.h"
#include "presenters/sites/SitesViewPresenter.h"
#include "shell/IMainWindow.h"
#include "shell/ItemOperations.h"
#include "shell/files/FilesController.h"

#include <QCoreApplication>

namespace kelvane {

AppController::AppController(IMainWindow& mainWindow, QObject* parent)
    : QObject(parent)
    , _mainWindow(mainWindow)
{
    Backend::init();
    registerHandlers();
    // The returned instance is not used here; the call passes it this controller's data manager
    // and bus.
    GlobalEditorPresenter::getInstance(&_dm, &_bus);
    // The option menus offer the item operations from now on.
    _itemOperations = std::make_unique<ItemOperations>();
}

// Defined here because a std::unique_ptr needs the complete type to delete its object, and
// ItemOperations is complete in this place.
AppController::~AppController() = default;

void AppController::registerHandlers()
{
    // All three types share one handler, which tells them apart by the event's type.
    for (const QString& type : {PresenterEvent::PREPARE, PresenterEvent::READY, PresenterEvent::ERROR}) {
        _bus.addEventListener<PresenterEvent>(type, this,
                                              [this](const PresenterEvent& event) { onPresenterEvent(event); });
    }
    handleEvent(AppEvent::URGENT_ALERT, [this](const auto& p) { _mainWindow.showAlert(p.title, p.message); });
    handleEvent(AppEvent::INPUT_DIALOG, [this](const auto& p) {
        _mainWindow.inputPassword(p.title, p.message, p.textCallBack, p.displayAsPassword);
    });
    handleEvent(AppEvent::OK_CANCEL_ALERT,
                [this](const auto& p) { _mainWindow.showOkCancelAlert(p.title, p.message, p.callBack); });
    // The alert gets its own clone of the error. A failure without an error object still takes the
    // overlay down and raises an alert, with an empty message.
    handleEvent(AppEvent::DATAMANAGER_REQUEST_FAILED, [this](const auto& p) {
        showErrorAlert(p.error ? PresenterEvent::Failure(p.error->clone()) : PresenterEvent::Failure());
    });
    handleEvent(AppEvent::EDIT_SITE, [this](const auto& p) { editSite(p.site); });
    handleEvent(AppEvent::WEB_SELECTED, [this](const auto& p) { showWebSiteContents(p.web, p.favorites, false); });
    // Any other sub-view name is ignored.
    handleEvent(AppEvent::GO_BACK, [this](const auto& p) {
        if (p.subView == u"navigator")
            goBackInNavigator();
        else if (p.subView == u"contents")
            goBackInContents();
    });
    handleEvent(AppEvent::SHOW_NAVIGATION_POPOVER, [this](const auto& p) { showNavigationPopOver(p); });
    handleEvent(AppEvent::HIDE_NAVIGATION_POPOVER, [this](const auto&) { hideNavigationPopOver(); });
    handleEvent(AppEvent::LIST_SELECTED, [this](const auto& p) { listClicked(p.list); });
    registerItemFlowHandlers();
    registerFileFlows();
    registerDialogFlows();
}

// Handlers see only the payload, not the event. Each is moved into its listener, which keeps it
// for later events.
void AppController::handleEvent(const QString& type, std::function<void(const AppEvent::Payload&)> handler)
{
    _bus.addEventListener<AppEvent>(
        type, this, [handler = std::move(handler)](const AppEvent& event) { handler(event.payload()); });
}

void AppController::go()
{
    _mainWindow.contentsUI().setPresenter(this);
    _mainWindow.navigatorUI().setPresenter(this);

    std::optional<QString> mode;
    try {
        // The order matters: whether a store is protected is asked only once it is known to exist.
        // No store means setting a password, a protected store means entering one, and an
        // unprotected store leaves mode empty and opens without a dialog.
        if (!_dm.dataStorageExists())
            mode = PasswordPresenter::MODE_SET;
        else if (_dm.dataStoragePasswordProtected())
            mode = PasswordPresenter::MODE_ENTER;
    } catch (const std::exception& failure) {
        storeFailed(QString::fromUtf8(failure.what()));
        return;
    }
    if (mode) {
        IPasswordView* view = _mainWindow.passwordDialog();
        // The start goes on from the dialog's callback, after this method has returned. The
        // callback's bool is ignored and only the password is passed on. The cast yields null if
        // the view is not a QObject.
        _passwordPresenter = new PasswordPresenter(
            *mode, _dm, *view,
            ownedBy(this, [this](bool, const std::optional<QString>& password) { startWithPassword(password); }),
            dynamic_cast<QObject*>(view));
        view->setPresenter(_passwordPresenter);
        _passwordPresenter->go();
        return;
    }
    startWithPassword(std::nullopt);
}

void AppController::startWithPassword(const std::optional<QString>& password)
{
    try {
        // An empty password is turned into none, so leaving the field blank opens the store in the
        // same way as having no dialog.
        _dm.dataStorageInitialize(password && !password->isEmpty() ? password : std::nullopt);
    } catch (const std::exception& failure) {
        storeFailed(QString::fromUtf8(failure.what()));
        // Leaves before the layout, so no main view is built on a store that did not open.
        return;
    }
    _mainWindow.doMainLayout();

    SyncManager& sync = SyncManager::getInstance();
    sync.addEventListener<SyncManagerEvent>(SyncManager::SYNC_START, this,
                                            [this](const auto&) { _mainWindow.showSyncNotification(); });
    // Stopped, finished or failed, the notice goes away; a type left out here would leave it
    // standing after that outcome.
    for (const QString& type : {SyncManager::SYNC_STOP, SyncManager::SYNC_END, SyncManager::SYNC_ERROR}) {
        sync.addEventListener<SyncManagerEvent>(type, this,
                                                [this](const auto&) { _mainWindow.hideSyncNotification(); });
    }

    sync.addEventListener<SyncManagerEvent>(SyncManager::PENDING_UPDATE_REFUSED, this,
                                            [this](const SyncManagerEvent& event) { pendingUpdateRefused(event); });

    INavigator& navigator = _mainWindow.navigatorUI();
    ISitesView* view = navigator.createSitesView();
    _sitesPresenter = new SitesViewPresenter(
        _bus, *view, _dm, [this](const KelvaneSitePtr& site) { siteSelectionCallback(site); },
        dynamic_cast<QObject*>(view));
    // The sites view appears, and started is emitted, only when the presenter reports that it is
    // prepared, not when this method returns.
    _sitesPresenter->prepare([this] {
        _mainWindow.navigatorUI().showSitesView();
        Q_EMIT started();
    });
}

// A change made offline that the server's item no longer allows: the person learns which item kept it.
void AppController::pendingUpdateRefused(const SyncManagerEvent& event)
{
    const auto* refused = event.data<PendingUpdateRefusedData>();
    // An event without its data or without an entry gives no alert, as there is no item to name.
    if (!refused || !refused->entry)
        return;
    const KelvaneItem& entry = *refused->entry;
    // Falls back from title to ID to empty text: an item without a title but with ID 42 is named
    // "42".
    const QString name = entry.title.value_or(entry.ID.value_or(QString()));
    const QString list = refused->list ? refused->list->title.value_or(QString()) : QString();
    // The entry's own pending state picks the text: a refused deletion gets the deleted message,
    // any other refused change the conflicted one.
    const QString key = entry.updateState == UpdateStateEnum::DELETED ? u"offlineEdit.deleted.message"_qs
                                                                      : u"offlineEdit.conflicted.message"_qs;
    _mainWindow.showAlert(localized(u"offlineEdit.refused.title"_qs), localized(key, {name, list}));
}

// A store that cannot be opened or made is not replaced: the person is told, and the program ends.
void AppController::storeFailed(const QString& details)
{
    // The program ends from the alert's callback, not here, so this method returns normally and
    // its callers must leave by themselves.
    qCWarning(lcShell) << "the local store cannot be opened:" << details;
    _mainWindow.showAlert(localized(u"storeFailed.title"_qs), localized(u"storeFailed.message"_qs, {details}),
                          [] { QCoreApplication::exit(1); });
}

void AppController::onPresenterEvent(const PresenterEvent& event)
{
    if (event.type() == PresenterEvent::ERROR) {
        // Quiet or not, a failure takes the overlay down and is shown.
        showErrorAlert(event.payload());
        return;
    }
    // Quiet PREPARE and READY events both stop here, so background work neither raises the overlay
    // nor takes down one that is up.
    if (event.quiet())
        return;
    // ERROR has been dealt with above and three types are registered, so the other branch is
    // READY.
    if (event.type() == PresenterEvent::PREPARE)
        showBusy();
    else
        hideBusy();
}

void AppController::showBusy()
{
    // A flag, not a counter: after two PREPARE events the first READY takes the overlay down and
    // the second does nothing.
    if (_busy)
        return;
    _mainWindow.showLoading();
    _busy = true;
}

void AppController::hideBusy()
{
    if (!_busy)
        return;
    _mainWindow.hideLoading();
    _busy = false;
}

void AppController::showErrorAlert(const PresenterEvent::Failure& failure)
{
    // Comes first, so that the alert does not appear while the overlay is still up. It does
    // nothing when none is shown.
    hideBusy();
    QString message;
    // Both the kind of failure and the pointer are checked; a null error leaves the message empty.
    if (const auto* error = std::get_if<std::shared_ptr<const ErrorBase>>(&failure); error && *error) {
        const ErrorBase& e = **error;
        if (dynamic_cast<const DataManagerError*>(&e)) {
            const ILocaleResourceBundle* bundle = LocaleResourceBundleLocator::instance();
            // The text is looked up by number: errorID 12 gives the key
            // errorMessage.dataManagerError.12.
            const QString key = u"errorMessage.dataManagerError."_qs + QString::number(e.errorID);
            const std::optional<QString> text = bundle ? bundle->getResource(key, {e.message}) : std::nullopt;
            // A text that begins with an asterisk is treated like a missing one. Both cases, and a
            // missing bundle, use the default text, which shows the number and the error's own
            // message.
            if (text && !text->startsWith(u'*'))
                message = *text;
            else
                message =
                    localized(u"errorMessage.dataManagerError.default"_qs, {QString::number(e.errorID), e.message});
        } else {
            message = localized(u"errorMessage.error"_qs, {QString::number(e.errorID), e.name(), e.message});
        }
    } else if (const auto* text = std::get_if<QString>(&failure)) {
        // A failure given as text is shown as it is, without a lookup.
        message = *text;
    }
    _mainWindow.showAlert(localized(u"errorPopupTitle"_qs), message);
}

ListsViewPresenter2* AppController::topListsPresenter() const
{
    // The last entry is the top. An empty stack gives null, so callers must check the result.
    return _listsStack.isEmpty() ? nullptr : _listsStack.last().data();
}

} // namespace kelvane
