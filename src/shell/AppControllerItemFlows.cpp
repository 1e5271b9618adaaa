#include "presenters/editing/GlobalEditorPresenter.h"
#include "presenters/editing/IItemOperationDialogs.h"
#include "shell/AppController.h"
#include "shell/IMainWindow.h"

namespace kelvane {

void AppController::registerItemFlowHandlers()
{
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
