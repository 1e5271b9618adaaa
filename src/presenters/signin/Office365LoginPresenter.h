#pragma once

#include "domain/records/KelvaneSite.h"
#include "presenters/base/PresenterBase.h"
#include "presenters/signin/IOffice365LoginView.h"

namespace kelvane {

/// Runs the web sign-in of an Office 365 site and hands back its cookies once they hold the claims cookie
/// (FedAuth). Quiet: the sign-in window is the host's, and no busy overlay stands in front of it. The first passing
/// cookie text or the first cancel ends it; later reports are ignored.
class Office365LoginPresenter : public PresenterBase
{
    Q_OBJECT

public:
    /// The callback gets true and the whole cookie text, or false and nothing when the sign-in was abandoned.
    using Outcome = std::function<void(bool, const QString&)>;

    Office365LoginPresenter(EventDispatcher& bus, IOffice365LoginView& view, KelvaneSitePtr site, Outcome callback,
                            QObject* parent = nullptr);

    void onCookieRead(const QString& cookies);
    void onCancelClicked();

    /// Whether one of the ";"-separated pairs, trimmed, begins with "FedAuth".
    static bool holdsClaimsCookie(const QString& cookies);
    bool closed() const { return _closed; }

protected:
    void concretePrepare(std::function<void()> done) override;

private:
    void close();

    IOffice365LoginView& _view;
    KelvaneSitePtr _site;
    Outcome _callback;
    bool _closed = false;
};

} // namespace kelvane
