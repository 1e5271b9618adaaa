/*
 * Leads from a chosen site to its web levels in the navigator, and handles the way back, the site
 * editor and the navigation pop-over. A site passes from `siteSelectionCallback`, if need be by
 * way of the sign-in, to `siteSelectionContinuation`, which loads the root web for
 * `showWebSiteContents`. That method adds a level to `_listsStack` when its view is pushed, and
 * `goBackInNavigator` removes both together.
 */
#include "presenters/dialogs/SiteEditorPresenter.h"
#include "presenters/lists/ListsViewPresenter2.h"
#include "presenters/sites/SitesViewPresenter.h"
#include "sharepoint/http/HttpClient.h"
#include "shell/AppController.h"
#include "shell/IMainWindow.h"

namespace kelvane {

namespace {
constexpr int OFFICE365_REDIRECT = 301;
}

void AppController::siteSelectionCallback(const KelvaneSitePtr& site)
{
    // An Office 365 site is reached with the session cookie of its web sign-in; without one, it signs in first.
    if (site->authMethod == ServiceAuthenticationMethodEnum::Office365
        && !HttpClient::getCookie(site->url.value_or(QString()))) {
        office365Login(site);
        return;
    }
    siteSelectionContinuation(site);
}

void AppController::siteSelectionContinuation(const KelvaneSitePtr& site)
{
    showBusy();
    _dm.getRootWeb(site, ownedBy(this, [this](const KelvaneWebPtr& web) { showWebSiteContents(web, false, true); }),
                   ownedBy(this, [this, site](const DataManagerError& failure) {
                       // Dropping the cookies makes the next selection of the site start with the
                       // sign-in again, since `getCookie` then finds nothing. They are removed for
                       // all sites, not just this one. A failure with id 301 keeps them, while
                       // 403, for example, removes them.
                       if (site->authMethod == ServiceAuthenticationMethodEnum::Office365
                           && failure.errorID != OFFICE365_REDIRECT)
                           HttpClient::removeAllAssociatedCookies();
                       showErrorAlert(failure.clone());
                   }));
}

void AppController::showWebSiteContents(const KelvaneWebPtr& web, bool favorites, bool root)
{
    // A level whose load failed was never shown; its view goes with the next one.
    if (_pendingListsView)
        _pendingListsView->deleteLater();

    INavigator& navigator = _mainWindow.navigatorUI();
    IListsView2* view = navigator.createListsView2();
    QObject* viewObject = dynamic_cast<QObject*>(view);
    _pendingListsView = viewObject;
    auto* presenter = new ListsViewPresenter2(_bus, *view, _dm, web, favorites, root, viewObject);
    QPointer<ListsViewPresenter2> guard(presenter);
    // Resetting the pending pointer marks the view as shown; otherwise opening the next level
    // would delete a view that is still in the navigator.
    presenter->prepare([this, view, guard] {
        _pendingListsView = nullptr;
        _mainWindow.navigatorUI().pushListsView(view);
        _listsStack.append(guard);
    });
}

void AppController::goBackInNavigator()
{
    if (_listsStack.isEmpty())
        return;
    _listsStack.removeLast();
    _mainWindow.navigatorUI().popListsView();
}

void AppController::goBackInContents()
{
    // The item screens above the items screens go first; with both stacks empty nothing is popped.
    if (!_contentsStack.isEmpty())
        _contentsStack.removeLast();
    else if (!_itemsStack.isEmpty())
        _itemsStack.removeLast();
    else
        return;
    // One view is popped for the one entry removed above, which keeps the pane and the two stacks
    // in step.
    _mainWindow.contentsUI().popView();
}

// The items levels are left before the navigator moves. With two items levels and one item screen
// open, the first three clicks empty the contents and the fourth goes back one web level.
void AppController::onGoBackClicked()
{
    if (!_itemsStack.isEmpty())
        goBackInContents();
    else
        goBackInNavigator();
}

void AppController::editSite(const KelvaneSitePtr& site)
{
    if (!site)
        return;
    ISiteEditorView* view = _mainWindow.createSiteEditorDialog();
    QObject* viewObject = dynamic_cast<QObject*>(view);
    auto* presenter = new SiteEditorPresenter(_bus, _dm, *view, site,
                                              ownedBy(this,
                                                      [this](bool saved) {
                                                          // The sites presenter may be gone by the time the
                                                          // editor closes, so it is checked along with
                                                          // `saved`; the dialog is hidden in either case.
                                                          if (saved && _sitesPresenter)
                                                              _sitesPresenter->siteAdded();
                                                          _mainWindow.hideDialog();
                                                      }),
                                              viewObject);
    presenter->prepare([this, viewObject] { _mainWindow.showDialog(viewObject); });
}

// While the pop-over is shown, a further request does nothing unless it carries `forceClose`.
void AppController::showNavigationPopOver(const AppEvent::Payload& payload)
{
    if (!_navigationPopOver) {
        _mainWindow.showNavigationPopOver(payload.button);
        _navigationPopOver = true;
    } else if (payload.forceClose) {
        hideNavigationPopOver();
    }
}

// May be called at any time: the window is told to hide only if the flag says the pop-over is
// shown, so `itemClicked` and `showItemsLevel` call it without asking first.
void AppController::hideNavigationPopOver()
{
    if (_navigationPopOver)
        _mainWindow.hideNavigationPopOver();
    _navigationPopOver = false;
}

} // namespace kelvane
