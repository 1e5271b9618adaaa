/*
 * Keeps every phone screen on a single view stack: the sites, lists, items, item and local files
 * screens and the dialogs all go through pushView, which wraps the screen in an entry. The create
 * methods only build a view with this window as its parent; a separate show or push call puts it
 * on the stack. So createSitesView has to run before showSitesView, which pushes the remembered
 * home view. Dialogs share the stack but are counted, so that hideDialog pops only while one is
 * open.
 */
#include "ui/windows/SmartPhoneMainView.h"

#include "base/texts/LocaleResourceBundleLocator.h"
#include "presenters/icons/Utils.h"
#include "shell/AppController.h"
#include "ui/dialogs/SiteSettingsDialog.h"
#include "ui/navigation/ViewNavigator.h"
#include "ui/screens/HomeView.h"
#include "ui/screens/ItemsView.h"
#include "ui/screens/KelvaneListsView.h"
#include "ui/screens/LocalFilesView.h"
#include "ui/screens/ShowItemView.h"

#include <QSize>

namespace kelvane {

SmartPhoneMainView::SmartPhoneMainView(BackButtonManager& backKeys, int densityClass, QObject* parent)
    : MainViewCommons(backKeys, densityClass, parent)
    , _navigator(new ViewNavigator(backKeys, 0, this))
{}

void SmartPhoneMainView::pushView(ScreenView* view, int transition)
{
    // The first screen has no back button; every later one has, unless it brings navigation controls of its own.
    BarAction* back = nullptr;
    // The depth is read before the push, so it counts the screens beneath the new one: 0 for the
    // first screen, 1 for the next, which gets the button.
    if (_navigator->depth() > 0) {
        back = new BarAction(
            u"back"_qs, localized(u"back"_qs), u"back"_qs, [this] { backButtonHandler(); }, view);
    }
    _navigator->push(new ViewEntry(ViewEntry::Kind::QVViewWrapper, view, back),
                     static_cast<ViewNavigator::Transition>(transition));
}

void SmartPhoneMainView::backButtonHandler()
{
    // Nothing is popped here: the click goes to the controller and is dropped while there is none.
    if (controller())
        controller()->onGoBackClicked();
}

ISitesView* SmartPhoneMainView::createSitesView()
{
    _homeView = new HomeView(this);
    return _homeView;
}

void SmartPhoneMainView::showSitesView()
{
    pushView(_homeView, ViewNavigator::Immediate);
}

IListsView2* SmartPhoneMainView::createListsView2()
{
    return new KelvaneListsView(this);
}

void SmartPhoneMainView::pushListsView(IListsView2* view)
{
    pushView(dynamic_cast<ScreenView*>(view), ViewNavigator::Slide);
}

// Lists and contents share one stack, so this and popView do the same: they take off the top
// entry, whichever screen it is.
void SmartPhoneMainView::popListsView()
{
    _navigator->pop();
}

void SmartPhoneMainView::popView()
{
    _navigator->pop();
}

ILocalFilesListView* SmartPhoneMainView::createLocalFilesListView()
{
    return new LocalFilesView(this);
}

void SmartPhoneMainView::showLocalFilesListView(ILocalFilesListView* view)
{
    pushView(dynamic_cast<ScreenView*>(view), ViewNavigator::Slide);
}

IItemsView* SmartPhoneMainView::createItemsView()
{
    return new ItemsView(this);
}

void SmartPhoneMainView::pushItemsView(IItemsView* view, bool)
{
    // Every items screen on the phone's one stack has the wrapper's back button.
    pushView(dynamic_cast<ScreenView*>(view), ViewNavigator::Slide);
}

IShowItemView* SmartPhoneMainView::createShowItemView()
{
    return new ShowItemView(this);
}

void SmartPhoneMainView::pushShowItemView(IShowItemView* view)
{
    pushView(dynamic_cast<ScreenView*>(view), ViewNavigator::Slide);
}

ISiteEditorView* SmartPhoneMainView::createSiteEditorDialog()
{
    return new SiteSettingsDialog(this);
}

void SmartPhoneMainView::showDialog(QObject* view, bool)
{
    // A view that is no ScreenView is turned away before the count changes, so the count matches
    // the dialogs really pushed.
    auto* screen = qobject_cast<ScreenView*>(view);
    if (!screen)
        return;
    // Only the step from 0 to 1 signals; a second dialog on top leaves showingDialog true.
    if (_dialogs++ == 0)
        Q_EMIT showingDialogChanged();
    pushView(screen, ViewNavigator::SlideUp);
}

void SmartPhoneMainView::hideDialog()
{
    if (_dialogs == 0)
        return;
    if (--_dialogs == 0)
        Q_EMIT showingDialogChanged();
    // The pop takes whatever entry is on top, so the dialog must be the topmost screen at this
    // point.
    _navigator->pop(ViewNavigator::SlideDown);
}

QSize SmartPhoneMainView::alertSize() const
{
    // A square stage counts as portrait, because landscape() needs the width to exceed the height.
    if (landscape())
        return {Utils::getModalViewWidth(stageWidth(), Utils::MODAL_SIZE_MEDIUM),
                Utils::getModalViewHeight(stageHeight(), Utils::MODAL_SIZE_MEDIUM)};
    return {Utils::getModalViewWidth(stageWidth(), Utils::MODAL_SIZE_FULLSCREEN),
            Utils::getModalViewHeight(stageHeight(), Utils::MODAL_SIZE_SMALL)};
}

QSize SmartPhoneMainView::promptSize() const
{
    if (landscape())
        return alertSize();
    return {Utils::getModalViewWidth(stageWidth(), Utils::MODAL_SIZE_FULLSCREEN),
            Utils::getModalViewHeight(stageHeight(), Utils::MODAL_SIZE_LONG_TEXT_ALERT_DIALOG)};
}

} // namespace kelvane
