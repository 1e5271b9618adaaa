#include "ui/windows/BackKeyFilter.h"

#include "shell/BackButtonManager.h"

#include <QKeyEvent>
#include <QMetaEnum>
#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>

namespace kelvane {
namespace {

bool closesOnEscape(const QObject& popup)
{
    const QMetaObject* meta = popup.metaObject();
    const QMetaEnum policy = meta->enumerator(meta->indexOfEnumerator("ClosePolicy"));
    const int escape = policy.keyToValue("CloseOnEscape");
    return escape > 0 && (popup.property("closePolicy").toInt() & escape) != 0;
}

/// The pop-up drawn on top of the window's others that is open and closes on Escape, or null. Pop-ups lie in the
/// overlay layer of the window's content item, one item each, whose owner is the pop-up itself.
QObject* newestPopup(const QQuickWindow& window)
{
    QQuickItem* root = window.contentItem();
    if (!root)
        return nullptr;
    for (QQuickItem* layer : root->childItems()) {
        if (!layer->inherits("QQuickOverlay"))
            continue;
        QList<QQuickItem*> items = layer->childItems();
        std::stable_sort(items.begin(), items.end(), [](QQuickItem* a, QQuickItem* b) { return a->z() < b->z(); });
        for (auto it = items.crbegin(); it != items.crend(); ++it) {
            QObject* popup = (*it)->parent();
            if ((*it)->isVisible() && popup && popup->inherits("QQuickPopup") && popup->property("opened").toBool()
                && closesOnEscape(*popup))
                return popup;
        }
    }
    return nullptr;
}

} // namespace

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
    if (type != QEvent::KeyRelease || key->isAutoRepeat())
        return true;
    // An open pop-up, such as a menu, goes first, so that the key does not act on the screen beneath it.
    const auto* window = qobject_cast<QQuickWindow*>(watched);
    if (QObject* popup = window ? newestPopup(*window) : nullptr)
        QMetaObject::invokeMethod(popup, "close");
    else
        _backKeys.backKeyPressed();
    return true;
}

} // namespace kelvane
