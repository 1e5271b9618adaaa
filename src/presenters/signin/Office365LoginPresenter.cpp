#include "presenters/signin/Office365LoginPresenter.h"

namespace kelvane {

Office365LoginPresenter::Office365LoginPresenter(EventDispatcher& bus, IOffice365LoginView& view, KelvaneSitePtr site,
                                                 Outcome callback, QObject* parent)
    : PresenterBase(bus, true, parent)
    , _view(view)
    , _site(std::move(site))
    , _callback(std::move(callback))
{
    _view.setPresenter(this);
}

void Office365LoginPresenter::concretePrepare(std::function<void()> done)
{
    _view.setUrl(_site->url.value_or(QString()));
    _view.show();
    done();
}

bool Office365LoginPresenter::holdsClaimsCookie(const QString& cookies)
{
    const QStringList pairs = cookies.split(u';');
    return std::any_of(pairs.cbegin(), pairs.cend(),
                       [](const QString& pair) { return pair.trimmed().startsWith(u"FedAuth"); });
}

void Office365LoginPresenter::onCookieRead(const QString& cookies)
{
    if (_closed || !holdsClaimsCookie(cookies))
        return;
    close();
    if (_callback)
        _callback(true, cookies);
}

void Office365LoginPresenter::onCancelClicked()
{
    if (_closed)
        return;
    if (_callback)
        _callback(false, {});
    close();
}

void Office365LoginPresenter::close()
{
    _view.close();
    _closed = true;
}

} // namespace kelvane
