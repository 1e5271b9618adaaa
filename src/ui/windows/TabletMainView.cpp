/*
 * Arranges the tablet's two panes by orientation and opens dialogs in modal frames over them.
 * Panes are laid out only once doMainLayout has run; later stage changes then go through
 * layoutPanes, which tells the contents pane whether to show the navigator button. The pop-over
 * state is one flag, and its signal goes out only when the flag really changes.
 */
#include "ui/windows/TabletMainView.h"

#include "presenters/base/AppEvent.h"
#include "presenters/icons/Utils.h"
#include "shell/AppController.h"
#include "ui/dialogs/SiteSettingsDialog.h"

namespace kelvane {

TabletMainView::TabletMainView(BackButtonManager& backKeys, int densityClass, QObject* parent)
    : MainViewCommons(backKeys, densityClass, parent)
    , _navigatorPane(new AppNavigator(backKeys, this))
    , _contentsPane(new AppContents(backKeys, this))
{}

void TabletMainView::doMainLayout()
{
    _laidOut = true;
    Q_EMIT laidOutChanged();
    layoutPanes();
}

void TabletMainView::stageChangedEvent()
{
    // A stage change before doMainLayout is skipped; the first layout reads the stage size itself.
    if (_laidOut)
        layoutPanes();
}

void TabletMainView::layoutPanes()
{
    const bool portrait = !landscape();
    _contentsPane->setShowFloatingNavigator(portrait);
    // Only the first layout opens the pop-over by itself, and only in portrait.
    if (!_firstLayoutDone) {
        // Set in landscape too: a start at 1280 by 800 and a later turn to portrait leave the
        // pop-over closed.
        _firstLayoutDone = true;
        if (portrait)
            showNavigationPopOver(_contentsPane->navigatorButton());
    }
}

void TabletMainView::showNavigationPopOver(QObject*)
{
    // In landscape the navigator pane is docked, so a request for the pop-over is ignored.
    if (_popOverOpen || landscape())
        return;
    _popOverOpen = true;
    Q_EMIT navigationPopOverChanged();
}

void TabletMainView::hideNavigationPopOver()
{
    if (!_popOverOpen)
        return;
    _popOverOpen = false;
    Q_EMIT navigationPopOverChanged();
}

void TabletMainView::navigationPopOverDismissed()
{
    if (!_popOverOpen)
        return;
    // Cleared before the event goes out, so a hideNavigationPopOver call made in answer finds it
    // closed and returns at once.
    _popOverOpen = false;
    Q_EMIT navigationPopOverChanged();
    if (controller())
        controller()->eventBus().dispatchEvent(AppEvent::hideNavigationPopOver());
}

ISiteEditorView* TabletMainView::createSiteEditorDialog()
{
    auto* dialog = new SiteSettingsDialog(this);
    // showDialog reads both kinds back by these property names to size the frame.
    dialog->setProperty("dialogWidthKind", Utils::MODAL_SIZE_MEDIUM);
    dialog->setProperty("dialogHeightKind", Utils::MODAL_SIZE_LARGE);
    return dialog;
}

void TabletMainView::showDialog(QObject* view, bool disableAnimations)
{
    auto* screen = qobject_cast<ScreenView*>(view);
    if (!screen)
        return;
    // Null for a dialog that is no IContainedView; such a dialog is never full-screen.
    const auto* contained = dynamic_cast<IContainedView*>(view);
    // The frame owns the dialog from now on; it goes when the frame does.
    view->setParent(nullptr);
    // Each factory gives its dialog its size kinds; a full-screen dialog is sized by its frame.
    const int width = Utils::getModalViewWidth(stageWidth(), view->property("dialogWidthKind").toString());
    const int height = Utils::getModalViewHeight(stageHeight(), view->property("dialogHeightKind").toString());
    _dialogStack.append(openFrame({.content = view,
                                   .contentUrl = screen->layoutUrl(),
                                   .title = {},
                                   .width = width,
                                   .height = height,
                                   .fullScreen = contained && contained->isFullScreen(),
                                   .disableAnimations = disableAnimations}));
}

void TabletMainView::hideDialog()
{
    // A frame destroyed by other means leaves a null pointer here. With a live frame below a null
    // one, the null is dropped and the live frame closed, so one call closes at most one dialog.
    while (!_dialogStack.isEmpty()) {
        QPointer<ModalView> frame = _dialogStack.takeLast();
        if (frame) {
            frame->closeView();
            return;
        }
    }
}

} // namespace kelvane
