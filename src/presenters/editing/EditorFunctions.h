#pragma once

#include "domain/records/KelvaneItem.h"

#include <functional>

namespace kelvane {

/// What the screen that opened an item's option menu hands the item operations with the chosen entry.
struct EditorFunctions
{
    static inline const QString ITEM_LIST = QStringLiteral("ItemList");
    static inline const QString SHOW_ITEM = QStringLiteral("showItem");

    /// An operation completed: the items screen reloads, the item screen goes back to it with a reload. Either
    /// takes the busy overlay down.
    std::function<void()> onOperationSucceed;
    std::function<void(const KelvaneItemPtr&)> showCheckInDialog;
    std::function<void(const KelvaneItemPtr&)> showApproveRejectDialog;
    /// ITEM_LIST or SHOW_ITEM.
    QString actualView;
    /// The folder shown on the items screen; null at the list's top level and on the item screen.
    KelvaneItemPtr folder;
    /// The item screen only: into edit mode.
    std::function<void()> toogleEditView;
};

} // namespace kelvane
