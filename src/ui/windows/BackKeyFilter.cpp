#include "ui/windows/BackKeyFilter.h"

#include "shell/BackButtonManager.h"

#include <QKeyEvent>

namespace kelvane {

BackKeyFilter::BackKeyFilter(QObject& stage, BackButtonManager& backKeys)
    : QObject(&stage)
    , _backKeys(backKeys)
{}

BackKeyFilter* BackKeyFilter::init(QObject& stage, BackButtonManager& backKeys)
{
    auto* filter = new BackKeyFilter(stage, backKeys);
    stage.installEventFilter(filter);
    return filter;
}

bool BackKeyFilter::isBackKey(int key)
{
    return key == Qt::Key_Back || key == Qt::Key_Escape;
}

bool BackKeyFilter::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride)
        return QObject::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (!isBackKey(key->key()))
        return QObject::eventFilter(watched, event);
    event->accept();
    // A held key repeats its press and release; only the release that ends the press counts.
    if (type == QEvent::KeyRelease && !key->isAutoRepeat())
        _backKeys.backKeyPressed();
    return true;
}

} // namespace kelvane
