#pragma once

#include "data/IDataManager.h"
#include "presenters/base/PresenterBase.h"
#include "presenters/sites/ISitesView.h"

namespace kelvane {

/// Drives the sites screen: the stored sites sorted by title, the edit mode with its delete controls, and the taps
/// that open a site, the site editor, the local files or the global settings. Quiet: it raises no busy overlay.
class SitesViewPresenter : public PresenterBase
{
    Q_OBJECT

public:
    SitesViewPresenter(EventDispatcher& bus, ISitesView& view, IDataManager& dataManager,
                       std::function<void(const KelvaneSitePtr&)> siteSelectionCallback, QObject* parent = nullptr);

    void onSiteSelected(const SitesViewCellData& row);
    void onAddSiteClicked();
    void onEditModeToggled();
    void onDeleteSiteSelected(const SitesViewCellData& row);
    void onLocalFilesClicked();
    void onSettingsButtonClicked();
    /// After the site editor stored a site.
    void siteAdded();

    bool editMode() const { return _editMode; }

protected:
    void concretePrepare(std::function<void()> done) override;

private:
    void showSites();
    void setEditToggle();

    ISitesView& _view;
    IDataManager& _dataManager;
    std::function<void(const KelvaneSitePtr&)> _siteSelectionCallback;
    std::optional<KelvaneSites> _sites;
    bool _editMode = false;
};

} // namespace kelvane
