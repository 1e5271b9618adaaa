#include "ui/dialogs/ModalView.h"

#include "shell/BackButtonManager.h"

#include <QTimer>

namespace kelvane {

ModalView::ModalView(Settings settings, BackButtonManager& backKeys, QObject* parent)
    : QObject(parent)
    , _settings(std::move(settings))
    , _backKeys(backKeys)
{
    if (_settings.content && !_settings.content->parent())
        _settings.content->setParent(this);
    // While the frame shows, the back key reaches nothing beneath it.
    _backKeys.addEventListener(this, [] {});
}

ModalView::~ModalView()
{
    _backKeys.removeEventListener(this);
}

void ModalView::closeView()
{
    if (_closing)
        return;
    _closing = true;
    _backKeys.removeEventListener(this);
    Q_EMIT closingChanged();
}

void ModalView::removed()
{
    // After the layout's item, which goes at the next round of the event loop as well.
    QTimer::singleShot(0, this, &QObject::deleteLater);
}

void ModalView::slideInEnded()
{
    if (!_settings.disableAnimations && !_closing)
        Q_EMIT animationFinished(ANIMATION_FINISHED);
}

} // namespace kelvane
