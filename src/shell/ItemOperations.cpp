/*
 * Passes the option menus' requests on to the GlobalEditorPresenter singleton and keeps no state
 * of its own. Constructing an object makes it the registered IItemOperations instance, and
 * destroying it withdraws that registration.
 */
#include "shell/ItemOperations.h"

#include "presenters/editing/EditorFunctions.h"
#include "presenters/editing/GlobalEditorPresenter.h"

namespace kelvane {

ItemOperations::ItemOperations()
{
    IItemOperations::setInstance(this);
}

ItemOperations::~ItemOperations()
{
    // A later controller may have registered its own.
    if (IItemOperations::instance() == this)
        IItemOperations::setInstance(nullptr);
}

QList<DialogOption> ItemOperations::getEditOptionsForItem(const KelvaneItemPtr& item, bool showItem)
{
    return GlobalEditorPresenter::getInstance().getEditOptionsForItem(item, showItem);
}

void ItemOperations::editPopupCallBack(const DialogOption& option, const KelvaneItemPtr& item,
                                       const ItemOperationCallbacks& callbacks)
{
    // The presenter takes its callbacks as EditorFunctions, so they are carried over field by
    // field; a callback added to ItemOperationCallbacks reaches it only if it is copied here too.
    EditorFunctions functions;
    functions.onOperationSucceed = callbacks.onOperationSucceed;
    functions.showCheckInDialog = callbacks.showCheckInDialog;
    functions.showApproveRejectDialog = callbacks.showApproveRejectDialog;
    functions.actualView = callbacks.actualView;
    functions.folder = callbacks.folder;
    functions.toogleEditView = callbacks.toogleEditView;
    GlobalEditorPresenter::getInstance().editPopupCallBack(option, item, functions);
}

void ItemOperations::onApproveRejectDialog(int status, const QString& comment)
{
    // Only the status and comment travel here, without the item they belong to.
    GlobalEditorPresenter::getInstance().onApproveRejectDialog(status, comment);
}

} // namespace kelvane
