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

QList<QObject*> ViewEntry::navigationActions() const
{
    if (!_view)
        return {};
    switch (_kind) {
    case Kind::Phone:
        if (_view->declaresNavigationContent())
            return objects(_view->navigationContent());
        return _back ? QList<QObject*>{_back.data()} : QList<QObject*>{};
    case Kind::Home:
    case Kind::Lists:
        return objects(_view->navigationContent());
    case Kind::Contents:
        if (_view->keepBackButton())
            return objects(_view->navigationContent());
        if (_back)
            return {_back.data()};
        if (_navigatorButton)
            return {_navigatorButton.data()};
        return {};
    }
    return {};
}

QList<QObject*> ViewEntry::actionActions() const
{
    return _view ? objects(_view->actionContent()) : QList<QObject*>{};
}

QList<QObject*> ViewEntry::bottomNavigation() const
{
    return _view ? objects(_view->bottomBarNavigation()) : QList<QObject*>{};
}

QList<QObject*> ViewEntry::bottomTitle() const
{
    return _view ? objects(_view->bottomBarTitle()) : QList<QObject*>{};
}

QList<QObject*> ViewEntry::bottomAction() const
{
    return _view ? objects(_view->bottomBarAction()) : QList<QObject*>{};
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
        for (QObject* control : navigationActions()) {
            if (auto* action = qobject_cast<BarAction*>(control); action && action->name() == u"back")
                action->trigger();
        }
    });
}

QList<QObject*> ViewEntry::objects(const QList<BarAction*>& actions)
{
    QList<QObject*> result;
    for (BarAction* action : actions)
        result.append(action);
    return result;
}

} // namespace kelvane
