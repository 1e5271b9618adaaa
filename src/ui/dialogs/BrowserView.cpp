#include "ui/dialogs/BrowserView.h"

#include "presenters/files/AttachmentViewPresenter.h"
#include "shell/files/SystemLinks.h"
#include "ui/controls/SystemHandler.h"

namespace kelvane {

BrowserView::BrowserView(QObject* parent)
    : ScreenView(parent)
{
    _close = action(u"close"_qs, u"cancelButton"_qs, {}, [this] {
        // The page goes first, so that it vanishes and stops loading before the frame does.
        _pageAlive = false;
        Q_EMIT pageAliveChanged();
        if (_closeCallBack)
            _closeCallBack();
    });
}

bool BrowserView::showsPage() const
{
    return _kind == &AttachmentTypeEnum::URL || _kind == &AttachmentTypeEnum::HTMLCONTENT;
}

bool BrowserView::isHtml() const
{
    return _kind == &AttachmentTypeEnum::HTMLCONTENT;
}

void BrowserView::setData(const AttachmentTypeEnum& kind, const QString& url, const QString& title)
{
    _kind = &kind;
    _content = url;
    _title = title;
    _optionsButtonVisible = !isHtml();
    Q_EMIT dataChanged();
    Q_EMIT barsChanged();
}

void BrowserView::shown()
{
    if (!_kind || showsPage() || _openRequested || !_presenter)
        return;
    _openRequested = true;
    _presenter->onOpenFileRequested();
}

bool BrowserView::mayLoad(const QUrl& url) const
{
    if (SystemLinks::isWebAddress(url))
        return true;
    // An HTML text is shown as a data address with an opaque origin, which reads no local file.
    const QString scheme = url.scheme().toLower();
    return isHtml() && (scheme == u"data" || url.toString() == u"about:blank");
}

void BrowserView::leave(const QUrl& url)
{
    if (SystemLinks::mayOpenExternally(url)) {
        SystemHandler::open(url);
        return;
    }
    if (_presenter)
        _presenter->onAddressRefused(url.toString());
}

} // namespace kelvane
