#include "domain/contenttypes/KelvaneContentType.h"
#include "presenters/editing/GlobalEditorPresenter.h"
#include "presenters/editing/IItemOperationDialogs.h"
#include "shell/AppController.h"
#include "shell/IMainWindow.h"

namespace kelvane {

// The flows that change items: new, edit, show, delete, check-in and approval.

void AppController::newItemRequested(const KelvaneListPtr& list, const KelvaneContentTypePtr& contentType,
                                     const KelvaneItemPtr& folder)
{
    if (!list || !contentType)
        return;
    auto item = std::make_shared<KelvaneItem>(std::make_shared<Attributes>(), list);
    item->contentTypeId = contentType->ID;
    if (contentType->fields) {
        for (const KelvaneFieldPtr& field : *contentType->fields) {
            if (field)
                field->setDefaultValue(*item);
        }
    }
    // Without an id no edit copy is made: the new item is the one edited.
    itemClicked(item, folder, true, true);
}

void AppController::editItemRequested(const KelvaneItemPtr& item, const KelvaneItemPtr& folder)
{
    if (item)
        showItemScreen(item, folder, false, true);
}

void AppController::registerItemFlowHandlers()
{
    handleEvent(AppEvent::NEW_ITEM, [this](const auto& p) { newItemRequested(p.list, p.contentType, p.folder); });
    handleEvent(AppEvent::EDIT_ITEM, [this](const auto& p) { editItemRequested(p.item, p.folder); });
    handleEvent(AppEvent::SHOW_ITEM, [this](const auto& p) { itemClicked(p.item, {}, false, false, true); });
    // The item operations report a failed deletion themselves.
    handleEvent(AppEvent::DELETE_ITEM,
                [](const auto& p) { GlobalEditorPresenter::getInstance().deleteItem(p.item, p.callBack); });
    // The dialog gives its answer to the item operations and closes itself.
    handleEvent(AppEvent::SHOW_CHECKIN_DIALOG, [this](const auto&) {
        _mainWindow.showDialog(dynamic_cast<QObject*>(_mainWindow.createCheckInDialog()));
    });
    handleEvent(AppEvent::SHOW_APPROVE_REJECT_DIALOG, [this](const auto& p) {
        _mainWindow.showDialog(
            dynamic_cast<QObject*>(_mainWindow.createApproveRejectDialog(p.status, p.comment, p.statusCallBack)));
    });
}

} // namespace kelvane
