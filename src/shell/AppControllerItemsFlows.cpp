/*
 * Turns clicks on lists, folders and items into screens of the contents pane. Each flow creates a
 * view, hands it to a new presenter as owner, and calls prepare; the view is pushed and its
 * presenter recorded only when prepare calls back. Items levels are recorded in _itemsStack and
 * item screens in _contentsStack, so the top of the first is the items level beneath an open item.
 * Opening a folder and refreshing after an item both rely on that top.
 */
#include "presenters/details/ShowItemViewPresenter.h"
#include "presenters/items/ItemsPresenter.h"
#include "shell/AppController.h"
#include "shell/IMainWindow.h"

namespace kelvane {

// The flows from a list to its items, its folders and one item, and back.

void AppController::listClicked(const KelvaneListPtr& list)
{
    if (!list)
        return;
    // A list is the bottom level, so it passes no folder, no way back, and no view or
    // visualization to keep.
    showItemsLevel(false, [this, list](IItemsView& view, QObject* owner) {
        return new ItemsPresenter(_bus, list, nullptr, view, _dm,
                                  ownedBy(this, [this](const KelvaneItemPtr& item) { itemClicked(item); }), nullptr,
                                  ownedBy(this, [this](const KelvaneItemPtr& item) { itemImageClicked(item); }),
                                  nullptr, std::nullopt, owner);
    });
}

void AppController::showItemsLevel(bool folder,
                                   const std::function<ItemsPresenter*(IItemsView&, QObject*)>& makePresenter)
{
    // An items screen whose first page failed was never shown; it goes with the next one.
    if (_pendingItemsView)
        _pendingItemsView->deleteLater();
    IContents& contents = _mainWindow.contentsUI();
    IItemsView* view = contents.createItemsView();
    QObject* viewObject = dynamic_cast<QObject*>(view);
    // Remembered until prepare calls back, so that the next call can find a screen that was never
    // pushed.
    _pendingItemsView = viewObject;
    QPointer<ItemsPresenter> presenter(makePresenter(*view, viewObject));
    if (!folder) {
        // A list starts the contents afresh.
        contents.clear();
        hideNavigationPopOver();
        _itemsStack.clear();
        _contentsStack.clear();
    }
    // The guarded pointer is captured because the view owns the presenter and may take it along
    // when destroyed. The pending mark is cleared first: otherwise the next call would delete a
    // screen that is by then on display.
    presenter->prepare([this, view, presenter, folder] {
        _pendingItemsView = nullptr;
        _mainWindow.contentsUI().pushItemsView(view, folder);
        _itemsStack.append(presenter);
    });
}

void AppController::itemClicked(const KelvaneItemPtr& item, const KelvaneItemPtr& folder, bool newItem, bool editItem,
                                bool showFolderDetails)
{
    if (!item)
        return;
    hideNavigationPopOver();
    // A folder opens as a new items level unless its details are asked for; only then does it
    // continue below like an ordinary item.
    if (item->isFolder && !showFolderDetails) {
        folderClicked(item);
        return;
    }
    KelvaneItemPtr shown = item;
    // Editing works on what cloneForEdit returns, not on the object the caller passed in. An item
    // without an ID is shown as it is.
    if (editItem && item->ID)
        shown = item->cloneForEdit();
    IContents& contents = _mainWindow.contentsUI();
    IShowItemView* view = contents.createShowItemView();
    QObject* viewObject = dynamic_cast<QObject*>(view);
    auto* presenter = new ShowItemViewPresenter(
        _bus, *view, _dm, ownedBy(this, [this](bool refresh) { onGoBackToItemsView(refresh); }),
        ownedBy(this, [this](const KelvaneItemPtr& target, QObject* anchor) { itemImageClicked(target, anchor); }),
        shown, folder, editItem, newItem, viewObject);
    QPointer<ShowItemViewPresenter> guard(presenter);
    presenter->prepare([this, view, guard] {
        _mainWindow.contentsUI().pushShowItemView(view);
        _contentsStack.append(guard);
    });
}

void AppController::folderClicked(const KelvaneItemPtr& folder)
{
    // The folder keeps the view and the visualization of the level it was opened from.
    ItemsPresenter* below = topItemsPresenter();
    // Read before the new level is recorded, while the top of the stack is still the level the
    // click came from. An empty visualization stays nullopt, so the folder's presenter sees no
    // choice instead of an empty name.
    KelvaneViewPtr keptView = below ? below->selectedView() : nullptr;
    std::optional<QString> keptVisualization;
    if (below && !below->selectedVisualization().isEmpty())
        keptVisualization = below->selectedVisualization();
    showItemsLevel(true, [this, folder, keptView, keptVisualization](IItemsView& view, QObject* owner) {
        return new ItemsPresenter(
            _bus, folder->list(), folder, view, _dm,
            ownedBy(this, [this, folder](const KelvaneItemPtr& item) { itemClicked(item, folder); }),
            ownedBy(this, [this] { goBackInContents(); }),
            ownedBy(this, [this](const KelvaneItemPtr& item) { itemImageClicked(item); }), keptView, keptVisualization,
            owner);
    });
}

void AppController::onGoBackToItemsView(bool refresh)
{
    if (refresh) {
        // Item screens are not on _itemsStack, so its top is the level to refresh, and it is asked
        // before the item screen goes.
        if (ItemsPresenter* below = topItemsPresenter())
            below->refreshItems();
    }
    goBackInContents();
}

void AppController::itemImageClicked(const KelvaneItemPtr& item, QObject* anchor)
{
    if (item)
        _bus.dispatchEvent(AppEvent::itemImageClicked(item, anchor));
}

ItemsPresenter* AppController::topItemsPresenter() const
{
    // Null for an empty stack and also when the last presenter has been destroyed, so callers test
    // the result in both cases.
    return _itemsStack.isEmpty() ? nullptr : _itemsStack.last().data();
}

ShowItemViewPresenter* AppController::topItemPresenter() const
{
    return _contentsStack.isEmpty() ? nullptr : _contentsStack.last().data();
}

} // namespace kelvane
