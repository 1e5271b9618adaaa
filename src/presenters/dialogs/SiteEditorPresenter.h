#pragma once

#include "data/IDataManager.h"
#include "presenters/base/PresenterBase.h"
#include "presenters/dialogs/ISiteEditorView.h"

namespace kelvane {

/// The logic of the site editor: completes the address, keeps the credential inputs in step with the sign-in
/// method, checks the entries, warns before a change that discards the site's stored data, and stores the site.
/// Quiet: it raises no busy overlay.
class SiteEditorPresenter : public PresenterBase
{
    Q_OBJECT

public:
    /// The callback is told whether the site was stored.
    SiteEditorPresenter(EventDispatcher& bus, IDataManager& dataManager, ISiteEditorView& view, KelvaneSitePtr site,
                        std::function<void(bool)> callback, QObject* parent = nullptr);

    /// "http://" before an address that has no web scheme; blank or schemed text comes back as typed.
    static QString formatSiteUrl(const QString& text);
    void onAuthenticationMethodChanged(const std::optional<SelectItem>& choice);
    /// True when the site was stored and the dialog closed; false while it stays open.
    bool onSaveSiteClicked(bool okToProceedWithErase = false);
    void onCancelClicked();

    bool isNew() const { return _isNew; }

protected:
    void concretePrepare(std::function<void()> done) override;

private:
    void setCredentialsEnabled(bool enabled);

    IDataManager& _dataManager;
    ISiteEditorView& _view;
    KelvaneSitePtr _site;
    std::function<void(bool)> _callback;
    bool _isNew;
    QList<SelectItem> _choices;
};

} // namespace kelvane
