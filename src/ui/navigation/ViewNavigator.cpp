/*
 * Keeps the stack and tells the layout of each change by signal. The list changes before `pushed`
 * or `popped` goes out, so a receiver already sees the new depth, and `activate` then moves the
 * back key to the new top.
 */
#include "ui/navigation/ViewNavigator.h"

#include "shell/BackButtonManager.h"

#include <QTimer>

namespace kelvane {

ViewNavigator::ViewNavigator(BackButtonManager& backKeys, int minimumDepthForBack, QObject* parent)
    : QObject(parent)
    , _backKeys(backKeys)
    , _minimumDepthForBack(minimumDepthForBack)
{}

void ViewNavigator::push(ViewEntry* entry, Transition transition)
{
    // The navigator now owns the view, and through it the entry. Popping deletes neither; that
    // waits for `discard`.
    entry->view()->setParent(this);
    _entries.append(entry);
    Q_EMIT pushed(entry, transition);
    activate();
}

void ViewNavigator::pop(Transition transition)
{
    if (_entries.isEmpty())
        return;
    _entries.removeLast();
    Q_EMIT popped(1, transition);
    activate();
}

void ViewNavigator::popToFirst()
{
    const int count = int(_entries.size()) - 1;
    if (count <= 0)
        return;
    _entries.resize(1);
    Q_EMIT popped(count, Slide);
    activate();
}

void ViewNavigator::discard(ViewEntry* entry)
{
    // An entry still on the stack must keep its view.
    if (!entry || _entries.contains(entry) || !entry->view())
        return;
    // After the layout's own item has gone, which is deleted later too.
    QPointer<ScreenView> view = entry->view();
    QTimer::singleShot(0, this, [view] {
        if (view)
            view->deleteLater();
    });
}

void ViewNavigator::activate()
{
    if (_registered)
        _backKeys.removeEventListener(_registered);
    _registered = nullptr;
    ViewEntry* active = activeEntry();
    // With a minimum of 1, a single view gets no back key and a second one does.
    if (active && depth() > _minimumDepthForBack) {
        _registered = active;
        _backKeys.addEventListener(active, [active] { active->pressBack(); });
    }
    Q_EMIT activeEntryChanged();
}

} // namespace kelvane
