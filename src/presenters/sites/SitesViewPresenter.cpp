#include "presenters/sites/SitesViewPresenter.h"

#include "base/texts/LocaleResourceBundleLocator.h"
#include "presenters/base/AppEvent.h"

namespace kelvane {

SitesViewPresenter::SitesViewPresenter(EventDispatcher& bus, ISitesView& view, IDataManager& dataManager,
                                       std::function<void(const KelvaneSitePtr&)> siteSelectionCallback,
                                       QObject* parent)
    : PresenterBase(bus, true, parent)
    , _view(view)
    , _dataManager(dataManager)
    , _siteSelectionCallback(std::move(siteSelectionCallback))
{
    _view.setPresenter(this);
}

void SitesViewPresenter::concretePrepare(std::function<void()> done)
{
    showSites();
    if (_editMode)
        _view.setEditModeOn();
    else
        _view.setEditModeOff();
    setEditToggle();
    done();
}

void SitesViewPresenter::showSites()
{
    _dataManager.getSiteCollection(ownedBy(this,
                                           [this](const std::optional<KelvaneSites>& sites) {
                                               QList<SitesViewCellData> rows;
                                               for (const KelvaneSitePtr& site : sites.value_or(KelvaneSites()))
                                                   rows.append({site->title.value_or(QString()), site});
                                               // By UTF-16 code units, so capitals come first, as the store's order
                                               // does not count.
                                               std::stable_sort(
                                                   rows.begin(), rows.end(), [](const auto& a, const auto& b) {
                                                       return QString::compare(a.label, b.label, Qt::CaseSensitive) < 0;
                                                   });
                                               _sites = sites;
                                               _view.setData(rows);
                                           }),
                                   ownedBy(this, [this](const DataManagerError& failure) { error(failure.clone()); }));
}

void SitesViewPresenter::setEditToggle()
{
    _view.setEditToggleLabel(localized(_editMode ? u"doneButton"_qs : u"edit"_qs));
    _view.setEditToggleVisible(_sites && !_sites->isEmpty());
}

void SitesViewPresenter::onEditModeToggled()
{
    _editMode = !_editMode;
    if (_editMode)
        _view.setEditModeOn();
    else
        _view.setEditModeOff();
    setEditToggle();
}

void SitesViewPresenter::onSiteSelected(const SitesViewCellData& row)
{
    if (!row.element)
        return;
    if (_editMode)
        dispatch(AppEvent::editSite(row.element));
    else if (_siteSelectionCallback)
        _siteSelectionCallback(row.element);
}

void SitesViewPresenter::onAddSiteClicked()
{
    auto site = std::make_shared<KelvaneSite>(QString(), QString());
    site->domain = QString();
    site->userName = QString();
    site->password = QString();
    site->authMethod = ServiceAuthenticationMethodEnum::WindowsBase;
    dispatch(AppEvent::editSite(site));
}

void SitesViewPresenter::onDeleteSiteSelected(const SitesViewCellData& row)
{
    if (!row.element)
        return;
    if (_sites && _sites->size() == 1 && _editMode)
        onEditModeToggled();
    // A failed delete must not pass for one that happened: the person is told, and the list shows what is stored.
    if (const DataManagerErrorPtr failure = _dataManager.deleteSite(row.element))
        dispatch(AppEvent::dataManagerRequestFailed(failure));
    showSites();
    setEditToggle();
}

void SitesViewPresenter::onLocalFilesClicked()
{
    dispatch(AppEvent::showLocalFiles());
}

void SitesViewPresenter::onSettingsButtonClicked()
{
    dispatch(AppEvent::showGlobalSettingsRequested());
}

void SitesViewPresenter::siteAdded()
{
    showSites();
    setEditToggle();
}

} // namespace kelvane
