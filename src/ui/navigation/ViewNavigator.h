#pragma once

#include "ui/navigation/ViewEntry.h"

#include <QList>

namespace kelvane {

class BackButtonManager;

/// A stack of wrapped views with a top bar and a bottom bar, as the main windows and the tablet's panes hold them.
/// The stack is decided here at once; its layout follows with the transitions.
class ViewNavigator : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by a main window")
    Q_PROPERTY(kelvane::ViewEntry* activeEntry READ activeEntry NOTIFY activeEntryChanged)
    Q_PROPERTY(int depth READ depth NOTIFY activeEntryChanged)

public:
    /// How a push or pop moves: the default slide from the side, the dialogs' slide up and down, or none.
    enum Transition { Slide = 0, SlideUp = 1, SlideDown = 2, Immediate = 3 };
    Q_ENUM(Transition)

    /// `minimumDepthForBack`: the back key goes to the active wrapper only with more views than this on the stack.
    ViewNavigator(BackButtonManager& backKeys, int minimumDepthForBack, QObject* parent = nullptr);

    void push(ViewEntry* entry, Transition transition = Slide);
    void pop(Transition transition = Slide);
    /// Back to the first view.
    void popToFirst();

    ViewEntry* activeEntry() const { return _entries.isEmpty() ? nullptr : _entries.last(); }
    int depth() const { return int(_entries.size()); }
    Q_INVOKABLE kelvane::ViewEntry* entryAt(int index) const { return _entries.value(index); }

    /// The layout has let go of a popped entry: its view, and the presenter that the view holds, go.
    Q_INVOKABLE void discard(kelvane::ViewEntry* entry);

Q_SIGNALS:
    void pushed(kelvane::ViewEntry* entry, int transition);
    /// `count` views left the top.
    void popped(int count, int transition);
    void activeEntryChanged();

private:
    void activate();

    BackButtonManager& _backKeys;
    int _minimumDepthForBack;
    QList<ViewEntry*> _entries;
    QPointer<ViewEntry> _registered;
};

} // namespace kelvane
