// The flows of the settings dialogs, the password change, the about dialog and the Office 365 sign-in.

#include "base/texts/LocaleResourceBundleLocator.h"
#include "presenters/lists/ListsViewPresenter2.h"
#include "presenters/pwd/PasswordPresenter.h"
#include "presenters/settings/GlobalSettingsPresenter.h"
#include "presenters/settings/IAboutUsView.h"
#include "presenters/settings/ListSettingsPresenter.h"
#include "presenters/signin/Office365LoginPresenter.h"
#include "sharepoint/http/HttpClient.h"
#include "shell/AppController.h"
#include "shell/IMainWindow.h"

namespace kelvane {

void AppController::registerDialogFlows()
{
    // Only the list settings read the payload, and `editListSettings` itself turns away an event
    // without a list.
    handleEvent(AppEvent::SHOW_GLOBAL_SETTINGS_REQUESTED, [this](const auto&) { showGlobalSettings(); });
    handleEvent(AppEvent::EDIT_LIST_SETTINGS, [this](const auto& p) { editListSettings(p.list); });
    handleEvent(AppEvent::CHANGE_PASSWORD, [this](const auto&) { changePassword(); });
    handleEvent(AppEvent::SHOW_ABOUT_US_DIALOG, [this](const auto&) { showAboutUs(); });
}

void AppController::showGlobalSettings()
{
    IGlobalSettingsView* view = _mainWindow.createGlobalSettings();
    QObject* viewObject = dynamic_cast<QObject*>(view);
    auto* presenter =
        new GlobalSettingsPresenter(_bus, _dm, *view, ownedBy(this, [this] { _mainWindow.hideDialog(); }), viewObject);
    // The view knows its presenter before `prepare` runs, and the dialog is shown only from the
    // callback of `prepare`.
    view->setPresenter(presenter);
    presenter->prepare([this, viewObject] { _mainWindow.showDialog(viewObject); });
}

// Opens the settings of one list and passes a saved result to the navigator. The list that comes
// back as `stored` is the one handed on, not the `list` the dialog was opened with.
void AppController::editListSettings(const KelvaneListPtr& list)
{
    if (!list)
        return;
    IListDetailsDialog* view = _mainWindow.createListSettingsDialog();
    QObject* viewObject = dynamic_cast<QObject*>(view);
    auto* presenter =
        new ListSettingsPresenter(_bus, _dm, list, *view,
                                  ownedBy(this,
                                          [this](bool saved, const KelvaneListPtr& stored) {
                                              _mainWindow.hideDialog();
                                              // The web level is looked up when the dialog ends,
                                              // not when it opens, so the level on top at that
                                              // moment gets the update. At the sites there is
                                              // none, and the lookup gives null.
                                              if (ListsViewPresenter2* lists = topListsPresenter(); saved && lists)
                                                  lists->listSettingsUpdated(stored);
                                          }),
                                  viewObject);
    presenter->prepare([this, viewObject] { _mainWindow.showDialog(viewObject); });
}

// Asks for a new password and applies it to the store from the presenter's callback. The outcome
// is either the error alert, the notice about an empty password, or nothing further when a
// password was set.
void AppController::changePassword()
{
    IPasswordView* view = _mainWindow.passwordDialog();
    auto* presenter =
        new PasswordPresenter(PasswordPresenter::MODE_CHANGE, _dm, *view,
                              ownedBy(this,
                                      [this](bool protect, const std::optional<QString>& password) {
                                          try {
                                              // Without `protect` the typed text is ignored:
                                              // `true` with "abc" passes "abc", while `false` with
                                              // "abc" passes no password at all.
                                              _dm.dataStorageChangePassword(protect ? password : std::nullopt, {});
                                          } catch (const std::exception& failure) {
                                              // The store keeps its old key; nothing is announced but the failure.
                                              showErrorAlert(DataManagerError::Factory(failure));
                                              // Leaving here keeps the notice below from claiming
                                              // a change that the store refused.
                                              return;
                                          }
                                          if (!protect)
                                              _mainWindow.showAlert(localized(u"emptyPasswordSupplied.title"_qs),
                                                                    localized(u"emptyPasswordSupplied.message"_qs));
                                      }),
                              dynamic_cast<QObject*>(view));
    view->setPresenter(presenter);
    presenter->go();
}

void AppController::showAboutUs()
{
    IAboutUsView* view = _mainWindow.createAboutUsDialog();
    view->setCloseCallback(ownedBy(this, [this] { _mainWindow.hideDialog(); }));
    _mainWindow.showDialog(dynamic_cast<QObject*>(view));
}

// Signs in to a site on a web page and then carries on with the selection that
// `siteSelectionCallback` interrupted. The view object is the presenter's parent, so deleting the
// view takes the presenter along, and `_loginPresenter` then becomes null by itself.
void AppController::office365Login(const KelvaneSitePtr& site)
{
    IOffice365LoginView* view = _mainWindow.createOffice365LoginView();
    QObject* viewObject = dynamic_cast<QObject*>(view);
    // One sign-in at a time: a new tap starts afresh.
    if (_loginPresenter)
        _loginPresenter->parent()->deleteLater();
    _loginPresenter =
        new Office365LoginPresenter(_bus, *view, site,
                                    ownedBy(this,
                                            [this, site, viewObject](bool accepted, const QString& cookie) {
                                                // The callback belongs to the presenter that this
                                                // view owns, so the deletion waits for the event
                                                // loop instead of destroying the caller in the
                                                // middle of its call.
                                                viewObject->deleteLater();
                                                if (!accepted)
                                                    return;
                                                // The cookie has to be stored before the site is
                                                // loaded. Its key is the same address string that
                                                // `siteSelectionCallback` looks up, so the next
                                                // selection of this site finds it and skips the
                                                // sign-in.
                                                HttpClient::associateCookie(site->url.value_or(QString()), cookie);
                                                // The continuation is called directly; going through
                                                // `siteSelectionCallback` again would repeat the
                                                // cookie check and could lead back into the sign-in.
                                                siteSelectionContinuation(site);
                                            }),
                                    viewObject);
    _loginPresenter->prepare({});
}

} // namespace kelvane
