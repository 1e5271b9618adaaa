/*
 * Runs the dialog that adds or changes one site. `concretePrepare` copies the site into the view,
 * and `onSaveSiteClicked` reads it back, validates it, asks before a change of address or user,
 * and stores it. The site record is overwritten only after the data manager has accepted the new
 * values. The callback then gets true; cancelling gives it false and stores nothing.
 */
#include "presenters/dialogs/SiteEditorPresenter.h"

#include "base/texts/LocaleResourceBundleLocator.h"
#include "presenters/base/AppEvent.h"

namespace kelvane {

// `_isNew` reads the member `_site`, since the parameter has been moved from by then; this relies
// on `_site` being declared before `_isNew`. The site must not be null.
SiteEditorPresenter::SiteEditorPresenter(EventDispatcher& bus, IDataManager& dataManager, ISiteEditorView& view,
                                         KelvaneSitePtr site, std::function<void(bool)> callback, QObject* parent)
    : PresenterBase(bus, true, parent)
    , _dataManager(dataManager)
    , _view(view)
    , _site(std::move(site))
    , _callback(std::move(callback))
    , _isNew(!_site->isStored())
{
    _view.setPresenter(this);
    for (ServiceAuthenticationMethodEnum method : authenticationMethods()) {
        const int value = static_cast<int>(method);
        // The text key is built from the enum's number, so value 1 looks up "AuthMethodEnum.1". A
        // new method needs a matching text.
        _choices.append({localized(u"AuthMethodEnum."_qs + QString::number(value)), value});
    }
}

void SiteEditorPresenter::concretePrepare(std::function<void()> done)
{
    _view.setTitle(localized(_isNew ? u"newSiteTitle"_qs : u"editSiteTitle"_qs));
    _view.setAuthenticationSelectItems(_choices);
    std::optional<SelectItem> chosen;
    for (const SelectItem& choice : std::as_const(_choices)) {
        if (choice.value.toInt() == static_cast<int>(_site->authMethod))
            chosen = choice;
    }
    _view.setAuthenticationModeSelectedItem(chosen);
    _view.setSiteName(_site->title.value_or(QString()));
    _view.setSiteUrl(_site->url.value_or(QString()));
    _view.setSiteDomain(_site->domain.value_or(QString()));
    _view.setSiteUser(_site->userName.value_or(QString()));
    _view.setSitePassword(_site->password.value_or(QString()));
    setCredentialsEnabled(_site->authMethod != ServiceAuthenticationMethodEnum::Office365);
    done();
}

void SiteEditorPresenter::setCredentialsEnabled(bool enabled)
{
    _view.setDomainEnabled(enabled);
    _view.setUserNameEnabled(enabled);
    _view.setPasswordEnabled(enabled);
}

QString SiteEditorPresenter::formatSiteUrl(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return text;
    if (trimmed.left(7).toUpper() == u"HTTP://" || trimmed.left(8).toUpper() == u"HTTPS://")
        return text;
    return u"http://"_qs + trimmed;
}

void SiteEditorPresenter::onAuthenticationMethodChanged(const std::optional<SelectItem>& choice)
{
    // With no method chosen the credential inputs are disabled too.
    setCredentialsEnabled(choice
                          && choice->value.toInt() != static_cast<int>(ServiceAuthenticationMethodEnum::Office365));
}

bool SiteEditorPresenter::onSaveSiteClicked(bool okToProceedWithErase)
{
    const QString name = _view.getSiteName().trimmed();
    const QString url = _view.getSiteUrl().trimmed();
    if (name.isEmpty() || url.isEmpty()) {
        dispatch(AppEvent::urgentAlert(localized(u"validationError"_qs), localized(u"urlAndSiteNameCannotBeEmpty"_qs)));
        return false;
    }
    // Only a changed address or user name of a stored site raises the question; a new title or
    // password is saved directly. This call returns false while the question is open, and the
    // confirmed one runs the whole method again, reading the view afresh.
    if (!okToProceedWithErase && !_isNew
        && (_site->url.value_or(QString()) != url || _site->userName.value_or(QString()) != _view.getSiteUser())) {
        dispatch(AppEvent::okCancelAlert(localized(u"warning"_qs), localized(u"siteWillBeErased"_qs),
                                         ownedBy(this, [this] { onSaveSiteClicked(true); })));
        return false;
    }

    // The entries go to a copy first: a store that refuses them leaves the record and the dialog as they were.
    auto edited = std::make_shared<KelvaneSite>(*_site);
    edited->title = name;
    edited->url = url;
    edited->domain = _view.getSiteDomain();
    edited->userName = _view.getSiteUser();
    edited->password = _view.getSitePassword();
    // Without a selection the copy keeps the method it took from the site.
    if (const auto method = _view.getAuthenticationModeSelectedItem())
        edited->authMethod = static_cast<ServiceAuthenticationMethodEnum>(method->value.toInt());
    const DataManagerErrorPtr failure = _isNew ? _dataManager.insertSite(edited) : _dataManager.updateSite(edited);
    if (failure) {
        dispatch(AppEvent::dataManagerRequestFailed(failure));
        return false;
    }
    *_site = *edited;
    if (_callback)
        _callback(true);
    return true;
}

void SiteEditorPresenter::onCancelClicked()
{
    if (_callback)
        _callback(false);
}

} // namespace kelvane
