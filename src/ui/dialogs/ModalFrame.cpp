#include "ui/dialogs/ModalFrame.h"

#include "shell/BackButtonManager.h"

#include <QTimer>

namespace kelvane {

ModalFrame::ModalFrame(Settings settings, BackButtonManager& backKeys, QObject* parent)
    : QObject(parent)
    , _settings(std::move(settings))
    , _backKeys(backKeys)
{
    if (_settings.content && !_settings.content->parent())
        _settings.content->setParent(this);
    // While the frame shows, the back key reaches nothing beneath it.
    _backKeys.addEventListener(this, [] {});
}

ModalFrame::~ModalFrame()
{
    _backKeys.removeEventListener(this);
}

void ModalFrame::closeView()
{
    if (_closing)
        return;
    _closing = true;
    _backKeys.removeEventListener(this);
    Q_EMIT closingChanged();
}

void ModalFrame::removed()
{
    // After the layout's item, which goes at the next round of the event loop as well.
    QTimer::singleShot(0, this, &QObject::deleteLater);
}

void ModalFrame::slideInEnded()
{
    if (!_settings.disableAnimations && !_closing)
        Q_EMIT animationFinished(ANIMATION_FINISHED);
}

} // namespace kelvane
