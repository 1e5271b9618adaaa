#include "ui/navigation/ViewEntry.h"

#include "base/texts/LocaleResourceBundleLocator.h"

#include <QTimer>

namespace kelvane {

ViewEntry::ViewEntry(Kind kind, ScreenView* view, BarAction* back, bool wrapped)
    : QObject(view)
    , _kind(kind)
    , _view(view)
    , _back(back)
    , _wrapped(wrapped)
{
    connect(view, &ScreenView::barsChanged, this, &ViewEntry::barsChanged);
}

QString ViewEntry::title() const
{
    if (!_view)
        return {};
    if (_kind == Kind::Home)
        return localized(u"home"_qs);
    if (!_view->declaresTitle())
        return _kind == Kind::Phone ? u"Home"_qs : QString();
    return _view->title();
}

QList<BarAction*> ViewEntry::navigationBar() const
{
    if (!_view)
        return {};
    switch (_kind) {
    case Kind::Phone:
        if (_view->declaresNavigationContent())
            return _view->navigationContent();
        return _back ? QList<BarAction*>{_back.data()} : QList<BarAction*>{};
    case Kind::Home:
    case Kind::Lists:
        return _view->navigationContent();
    case Kind::Contents:
        if (_view->keepBackButton())
            return _view->navigationContent();
        if (_back)
            return {_back.data()};
        if (_navigatorButton)
            return {_navigatorButton.data()};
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
    return _view ? barActions(_view->bottomBarNavigation()) : QVariantList{};
}

QVariantList ViewEntry::bottomTitle() const
{
    return _view ? barActions(_view->bottomBarTitle()) : QVariantList{};
}

QVariantList ViewEntry::bottomAction() const
{
    return _view ? barActions(_view->bottomBarAction()) : QVariantList{};
}

bool ViewEntry::bottomBarVisible() const
{
    // Every wrapper shows the bar, with empty areas when its view offers nothing; the contents home shows none.
    return _view && _wrapped;
}

void ViewEntry::setNavigatorButton(BarAction* button)
{
    if (_navigatorButton == button)
        return;
    _navigatorButton = button;
    Q_EMIT barsChanged();
}

void ViewEntry::pressBack()
{
    QTimer::singleShot(0, this, [this] {
        for (BarAction* action : navigationBar()) {
            if (action && action->name() == u"back")
                action->trigger();
        }
    });
}

} // namespace kelvane
