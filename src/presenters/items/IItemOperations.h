#pragma once

#include "base/async/EventDispatcher.h"
#include "domain/records/KelvaneItem.h"
#include "presenters/base/ChoiceRecords.h"

#include <QList>

#include <functional>

namespace kelvane {

/// What the screen that offers an item's option menu lends the operation it runs.
struct ItemOperationCallbacks
{
    std::function<void()> onOperationSucceed;
    std::function<void(const KelvaneItemPtr&)> showApproveRejectDialog;
    std::function<void(const KelvaneItemPtr&)> showCheckInDialog;
    /// "ItemList" or "showItem".
    QString actualView;
    KelvaneItemPtr folder;
    /// The item screen's switch to its edit form; none on the items screen.
    std::function<void()> toogleEditView;

    /// The two dialogs asked for on the bus: the approval dialog, whose answer goes to the registered operations,
    /// and the check-in dialog.
    static ItemOperationCallbacks withDialogs(EventDispatcher& bus);
};

/// The item operations (delete, check-out and check-in, approval) behind the option menus of the items screen and
/// the item screen. The program registers one for the run; without one the menus offer only "show details".
class IItemOperations
{
public:
    virtual ~IItemOperations() = default;

    /// `showItem`: the menu of the item screen's edit button, else the menu of a held row.
    virtual QList<DialogOption> getEditOptionsForItem(const KelvaneItemPtr& item, bool showItem) = 0;
    virtual void editPopupCallBack(const DialogOption& option, const KelvaneItemPtr& item,
                                   const ItemOperationCallbacks& callbacks) = 0;
    virtual void onApproveRejectDialog(int status, const QString& comment) = 0;

    /// The one registered, or null.
    static IItemOperations* instance();
    /// Null unregisters; the registered object must outlive its registration.
    static void setInstance(IItemOperations* operations);
};

} // namespace kelvane
