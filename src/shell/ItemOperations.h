#pragma once

#include "presenters/items/IItemOperations.h"

namespace kelvane {

/// The item operations of the option menus, carried out by the one GlobalEditorPresenter of the run. The controller
/// registers it for as long as it lives.
class ItemOperations : public IItemOperations
{
public:
    ItemOperations();
    ~ItemOperations() override;

    QList<DialogOption> getEditOptionsForItem(const KelvaneItemPtr& item, bool showItem) override;
    void editPopupCallBack(const DialogOption& option, const KelvaneItemPtr& item,
                           const ItemOperationCallbacks& callbacks) override;
    void onApproveRejectDialog(int status, const QString& comment) override;
};

} // namespace kelvane
