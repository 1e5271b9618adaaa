/*
 * Runs the tablet's two view stacks, one for the navigator pane and one for the contents pane. A
 * pane builds its screens with itself as parent, and a later show or push call puts them on its
 * stack. Button clicks leave the stacks alone: they go to the controller or its event bus, and do
 * nothing until setPresenter has supplied a controller. The contents pane remembers the
 * orientation, so that screens pushed later follow it as well.
 */
#include "ui/windows/TabletPanes.h"

#include "base/texts/LocaleResourceBundleLocator.h"
#include "presenters/base/AppEvent.h"
#include "shell/AppController.h"
#include "ui/navigation/ViewNavigator.h"
#include "ui/screens/ContentHomeView.h"
#include "ui/screens/HomeView.h"
#include "ui/screens/ItemsView.h"
#include "ui/screens/KelvaneListsView.h"
#include "ui/screens/LocalFilesView.h"
#include "ui/screens/ShowItemView.h"

namespace kelvane {

AppNavigator::AppNavigator(BackButtonManager& backKeys, QObject* parent)
    : QObject(parent)
    , _navigator(new ViewNavigator(backKeys, 0, this))
{}

ISitesView* AppNavigator::createSitesView()
{
    _homeView = new HomeView(this);
    return _homeView;
}

void AppNavigator::showSitesView()
{
    // Needs createSitesView first, which sets the home view pushed here.
    _navigator->push(new ViewEntry(ViewEntry::Kind::HomeViewWrapper, _homeView, nullptr), ViewNavigator::Immediate);
}

IListsView2* AppNavigator::createListsView2()
{
    return new KelvaneListsView(this);
}

void AppNavigator::pushListsView(IListsView2* view)
{
    auto* screen = dynamic_cast<ScreenView*>(view);
    _navigator->push(new ViewEntry(ViewEntry::Kind::KelvaneListsViewWrapper, screen, nullptr));
}

void AppNavigator::popListsView()
{
    // The sites screen at the bottom stays: a depth of 2 drops to 1, and at 1 the call does
    // nothing.
    if (_navigator->depth() > 1)
        _navigator->pop();
}

AppContents::AppContents(BackButtonManager& backKeys, QObject* parent)
    : QObject(parent)
    // The first screen above the home view leaves the back key to the navigator pane.
    , _navigator(new ViewNavigator(backKeys, 2, this))
{
    // The lambda reads the member when the button is clicked, not when it is made, so it may name
    // the pointer that this very statement assigns.
    _navigatorButton = new BarAction(
        u"navigatorButton"_qs, localized(u"navigatorButton"_qs), u"menu"_qs,
        [this] { onNavigationButtonClicked(_navigatorButton); }, this);
    _home = new ContentHomeView(this);
    _navigator->push(new ViewEntry(ViewEntry::Kind::Unwrapped, _home, nullptr), ViewNavigator::Immediate);
}

QObject* AppContents::navigatorButton() const
{
    return _navigatorButton;
}

void AppContents::clear()
{
    _navigator->popToFirst();
}

void AppContents::popView()
{
    if (_navigator->depth() > 1)
        _navigator->pop();
}

ILocalFilesListView* AppContents::createLocalFilesListView()
{
    return new LocalFilesView(this);
}

void AppContents::showLocalFilesListView(ILocalFilesListView* view)
{
    // Pushed directly and not through pushScreen, since the bar takes the view's own first action
    // in place of the shared back button.
    auto* screen = dynamic_cast<LocalFilesView*>(view);
    // Its Cancel is the way back to the screen beneath.
    _navigator->push(new ViewEntry(ViewEntry::Kind::ItemsViewWrapper, screen, screen->navigationContent().value(0)));
}

IItemsView* AppContents::createItemsView()
{
    return new ItemsView(this);
}

void AppContents::pushItemsView(IItemsView* view, bool withBackButton)
{
    pushScreen(dynamic_cast<ScreenView*>(view), withBackButton);
}

IShowItemView* AppContents::createShowItemView()
{
    return new ShowItemView(this);
}

void AppContents::pushShowItemView(IShowItemView* view)
{
    pushScreen(dynamic_cast<ScreenView*>(view), true);
}

void AppContents::pushScreen(ScreenView* screen, bool withBackButton)
{
    if (!screen)
        return;
    BarAction* back = nullptr;
    if (withBackButton) {
        back = new BarAction(
            u"back"_qs, localized(u"back"_qs), u"back"_qs,
            [this] {
                // Tested at the click, so a controller set after the push is still used.
                if (_ac)
                    _ac->goBackInContents();
            },
            screen);
    }
    auto* entry = new ViewEntry(ViewEntry::Kind::ItemsViewWrapper, screen, back);
    // The depth is read before the push: 1 means that only the home view lies beneath, so this
    // screen will have index 1, the last one to which setShowFloatingNavigator gives the button.
    if (_floating && _navigator->depth() == 1)
        entry->setNavigationButton(_navigatorButton);
    _navigator->push(entry);
}

void AppContents::setShowFloatingNavigator(bool floating)
{
    _floating = floating;
    // The home view and the first screen above it carry the button in portrait.
    for (int i = 0; i < _navigator->depth(); ++i) {
        // The home view is pushed unwrapped and takes the button itself; for the screens above it
        // the entry does.
        IHasNavigationButton* view = i == 0 ? static_cast<IHasNavigationButton*>(_home) : _navigator->entryAt(i);
        // With three screens in portrait, 0 and 1 get the button and 2 gets null; in landscape all
        // three get null, which takes away a button set earlier.
        view->setNavigationButton(floating && i <= 1 ? _navigatorButton : nullptr);
    }
    // Landscape docks the navigator pane, so the pop-over is told to go; a layout made before
    // there is a controller skips this.
    if (!floating && _ac)
        _ac->eventBus().dispatchEvent(AppEvent::hideNavigationPopOver());
}

void AppContents::onNavigationButtonClicked(QObject* button)
{
    if (_ac)
        _ac->eventBus().dispatchEvent(AppEvent::showNavigationPopOver(button, true));
}

} // namespace kelvane
