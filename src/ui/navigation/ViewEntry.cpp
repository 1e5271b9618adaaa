/*
 * Works out, for one view on the stack, which controls fill the top and bottom bars. The bar
 * getters cache nothing and ask the view again, so a change shows only once `barsChanged` is
 * emitted, relayed from the view or raised by a new navigator button. The view is the entry's
 * parent, so deleting the view deletes the entry too.
 */
#include "ui/navigation/ViewEntry.h"

#include "base/texts/LocaleResourceBundleLocator.h"
#include "ui/navigation/IHasBottomBarControls.h"

#include <QTimer>

namespace kelvane {

namespace {

// What the view offers the bottom bar, or null for a view that offers nothing.
const IHasBottomBarControls* bottomBarControls(const ScreenView* view)
{
    // A cast across to an unrelated interface: it gives null for a view that does not implement
    // it, and for a null view.
    return dynamic_cast<const IHasBottomBarControls*>(view);
}

} // namespace

ViewEntry::ViewEntry(Kind kind, ScreenView* view, BarAction* back)
    : QObject(view)
    , _kind(kind)
    , _view(view)
    , _back(back)
{
    connect(view, &ScreenView::barsChanged, this, &ViewEntry::barsChanged);
}

QString ViewEntry::title() const
{
    if (!_view)
        return {};
    if (_kind == Kind::HomeViewWrapper)
        return localized(u"home"_qs);
    if (!_view->declaresTitle())
        return _kind == Kind::QVViewWrapper ? u"Home"_qs : QString();
    return _view->title();
}

// The kind decides who owns the area. For an `ItemsViewWrapper` the first match wins: the view's
// own controls if it keeps its back button, then the wrapper's back button, then the navigator
// button, else nothing.
QList<BarAction*> ViewEntry::navigationBar() const
{
    if (!_view)
        return {};
    switch (_kind) {
    case Kind::QVViewWrapper:
        if (_view->declaresNavigationContent())
            return _view->navigationContent();
        return _back ? QList<BarAction*>{_back.data()} : QList<BarAction*>{};
    case Kind::HomeViewWrapper:
    case Kind::KelvaneListsViewWrapper:
    case Kind::Unwrapped:
        return _view->navigationContent();
    case Kind::ItemsViewWrapper:
        if (_view->keepBackButton())
            return _view->navigationContent();
        if (_back)
            return {_back.data()};
        if (_navigationButton)
            return {_navigationButton.data()};
        return {};
    }
    return {};
}

QVariantList ViewEntry::actionActions() const
{
    return _view ? barActions(_view->actionContent()) : QVariantList{};
}

QVariantList ViewEntry::bottomNavigation() const
{
    const auto* controls = bottomBarControls(_view);
    return controls ? barActions(controls->bottomBarNavigation()) : QVariantList{};
}

QVariantList ViewEntry::bottomTitle() const
{
    const auto* controls = bottomBarControls(_view);
    return controls ? barActions(controls->bottomBarTitle()) : QVariantList{};
}

QVariantList ViewEntry::bottomAction() const
{
    const auto* controls = bottomBarControls(_view);
    return controls ? barActions(controls->bottomBarAction()) : QVariantList{};
}

bool ViewEntry::bottomBarVisible() const
{
    // Every wrapper shows the bar, with empty areas when its view offers nothing; the contents home shows none.
    return _view && _kind != Kind::Unwrapped;
}

void ViewEntry::setNavigationButton(BarAction* button)
{
    if (_navigationButton == button)
        return;
    // Stored for every kind, but only an `ItemsViewWrapper` without a back button of its own shows
    // it.
    _navigationButton = button;
    Q_EMIT barsChanged();
}

void ViewEntry::pressBack()
{
    // The bar is read when the timer fires, not when the key is pressed, so the controls shown by
    // then count. With this entry as context, nothing runs if it is deleted first.
    QTimer::singleShot(0, this, [this] {
        for (BarAction* action : navigationBar()) {
            if (action && action->name() == u"back")
                action->trigger();
        }
    });
}

} // namespace kelvane
