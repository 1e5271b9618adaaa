/*
 * Opens a list's items, a folder's items or one item in the contents pane, and leads back out of
 * them. Each of these screens is a view with a presenter, and the callback given to `prepare` is
 * what pushes the view and appends the presenter, so pane and stacks grow together. `_itemsStack`
 * holds the list and folder levels, `_contentsStack` the item screens. A tapped row comes back
 * through `itemClicked`, which sends a folder to `folderClicked` and other items to
 * `showItemScreen`; a tapped icon goes to `itemImageClicked`, which decides between a document,
 * one attachment and the attachment dialog.
 */
#include "base/texts/LocaleResourceBundleLocator.h"
#include "presenters/details/ShowItemViewPresenter.h"
#include "presenters/documents/IAttachmentsView.h"
#include "presenters/items/ItemsPresenter.h"
#include "shell/AppController.h"
#include "shell/IMainWindow.h"

namespace kelvane {

// The flows from a list to its items, its folders and one item, and back.

void AppController::listClicked(const KelvaneListPtr& list)
{
    IItemsView* view = list ? newItemsView() : nullptr;
    if (!view)
        return;
    // The empty arguments are the ones `folderClicked` fills with the folder, the way back, and
    // the view and visualization of the level below; a list starts without them.
    auto* presenter = new ItemsPresenter(
        _bus, list, nullptr, *view, _dm, ownedBy(this, [this](const KelvaneItemPtr& item) { itemClicked(item); }),
        nullptr, ownedBy(this, [this](const KelvaneItemPtr& item) { itemImageClicked(item); }), nullptr, std::nullopt,
        dynamic_cast<QObject*>(view));
    showItemsLevel(view, presenter, false);
}

// Keeps at most one view waiting for its first page: opening a second list while the first still
// loads discards the first view. `showItemsLevel` resets `_pendingItemsView` just before it pushes
// the view, so a view already on the pane is not deleted here.
IItemsView* AppController::newItemsView()
{
    // An items screen whose first page failed was never shown; it goes with the next one.
    if (_pendingItemsView)
        _pendingItemsView->deleteLater();
    IItemsView* view = _mainWindow.contentsUI().createItemsView();
    _pendingItemsView = dynamic_cast<QObject*>(view);
    return view;
}

void AppController::showItemsLevel(IItemsView* view, ItemsPresenter* presenter, bool folder)
{
    if (!folder) {
        // A list starts the contents afresh.
        _mainWindow.contentsUI().clear();
        hideNavigationPopOver();
        // Both stacks are emptied together with the pane and before `prepare`, so the way back
        // cannot meet presenters of the previous list. A folder skips this block: opened at items
        // depth 1, it brings the depth to 2 once its first page is there.
        _itemsStack.clear();
        _contentsStack.clear();
    }
    // The stack entry turns null by itself when the presenter is destroyed, so `topItemsPresenter`
    // can return null although the stack is not empty.
    QPointer<ItemsPresenter> guard(presenter);
    presenter->prepare([this, view, guard, folder] {
        _pendingItemsView = nullptr;
        _mainWindow.contentsUI().pushItemsView(view, folder);
        _itemsStack.append(guard);
    });
}

void AppController::itemClicked(const KelvaneItemPtr& item, const KelvaneItemPtr& folder, bool newItem, bool editItem,
                                bool showFolderDetails)
{
    if (!item)
        return;
    hideNavigationPopOver();
    if (item->isFolder && !showFolderDetails) {
        folderClicked(item);
        return;
    }
    showItemScreen(item, folder, newItem, editItem);
}

void AppController::showItemScreen(const KelvaneItemPtr& item, const KelvaneItemPtr& folder, bool newItem,
                                   bool editItem)
{
    KelvaneItemPtr shown = item;
    // The edit form works on a copy, because the items screen below may still hold `item` itself.
    if (editItem && item->ID)
        shown = item->cloneForEdit();
    IContents& contents = _mainWindow.contentsUI();
    IShowItemView* view = contents.createShowItemView();
    if (!view)
        return;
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
    const KelvaneListPtr list = folder ? folder->list() : nullptr;
    IItemsView* view = list ? newItemsView() : nullptr;
    if (!view)
        return;
    // The folder keeps the view and the visualization of the level it was opened from.
    ItemsPresenter* below = topItemsPresenter();
    // Stays without a value when the level below has an empty visualization, so no empty string is
    // handed on as a choice.
    std::optional<QString> keptVisualization;
    if (below && !below->selectedVisualization().isEmpty())
        keptVisualization = below->selectedVisualization();
    auto* presenter =
        new ItemsPresenter(_bus, list, folder, *view, _dm,
                           ownedBy(this, [this, folder](const KelvaneItemPtr& item) { itemClicked(item, folder); }),
                           ownedBy(this, &AppController::goBackInContents),
                           ownedBy(this, [this](const KelvaneItemPtr& item) { itemImageClicked(item); }),
                           below ? below->selectedView() : nullptr, keptVisualization, dynamic_cast<QObject*>(view));
    showItemsLevel(view, presenter, true);
}

void AppController::onGoBackToItemsView(bool refresh)
{
    // The refresh is started while the items level is surely still on its stack;
    // `goBackInContents` then normally removes only the item screen above it.
    if (refresh) {
        if (ItemsPresenter* below = topItemsPresenter())
            below->refreshItems();
    }
    goBackInContents();
}

void AppController::itemImageClicked(const KelvaneItemPtr& item, QObject* anchor)
{
    if (!item || item->isFolder)
        return;
    const KelvaneListPtr list = item->list();
    // This test comes before the attachment count because a library item is itself the document:
    // no attachment name is passed, and `onAttachmentClicked` takes that as the request for the
    // document or link. In other lists one attachment opens directly, two or more open the dialog,
    // and none does nothing.
    if (list && (list->isLibrary() || list->isLinkLibrary())) {
        onAttachmentClicked(item, std::nullopt, anchor);
        return;
    }
    if (item->attachments.size() == 1)
        onAttachmentClicked(item, item->attachments.first()->title, anchor);
    else if (item->attachments.size() > 1)
        allAttachmentsClickCallback(item);
}

void AppController::allAttachmentsClickCallback(const KelvaneItemPtr& item)
{
    IAttachmentsView* view = _mainWindow.createAttachmentListDialog();
    view->setTitle(localized(u"attachmentListTitle"_qs));
    QList<SelectItem> rows;
    for (const KelvaneAttachmentPtr& attachment : item->attachments)
        rows.append({.label = attachment->title.value_or(QString()), .value = QVariant::fromValue(attachment)});
    // A tapped row is found again by its label, which `onAttachmentClicked` passes to
    // `getAttachment`. The label must therefore stay the plain attachment title, without a size or
    // number added for display.
    view->setAttachments(rows);
    // The tapped row is the anchor of the attachment's file options.
    view->setAttachmentClickedCallback(
        ownedBy(this, [this, item](const SelectItem& row, QObject* at) { onAttachmentClicked(item, row.label, at); }));
    _mainWindow.showDialog(dynamic_cast<QObject*>(view));
}

ItemsPresenter* AppController::topItemsPresenter() const
{
    return _itemsStack.isEmpty() ? nullptr : _itemsStack.last().data();
}

ShowItemViewPresenter* AppController::topItemPresenter() const
{
    return _contentsStack.isEmpty() ? nullptr : _contentsStack.last().data();
}

} // namespace kelvane
