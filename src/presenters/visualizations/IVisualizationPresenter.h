#pragma once

#include "domain/records/KelvaneItem.h"
#include "presenters/base/ChoiceRecords.h"

#include <QList>

namespace kelvane {

/// The per-item row record into which a visualization presenter renders one item: the table's `ItemData` and the
/// grid's `GridCellData`.
class AbstractItemRenderer
{
public:
    virtual ~AbstractItemRenderer() = default;
};

/// Marker of the views that a visualization presenter is bound to; the concrete presenter takes the view of its own
/// kind (`ITableVisualizationView`, `IGridVisualizationView`).
class IVisualizationView
{
public:
    virtual ~IVisualizationView() = default;
};

/// What the items presenter asks of the visualization in use.
class IVisualizationPresenter
{
public:
    virtual ~IVisualizationPresenter() = default;

    /// `append` false replaces every row; `append` true drops the paging row and adds the items after the rows
    /// shown. With `hasMoreItems` one paging row follows the items.
    virtual void setData(const KelvaneItems& items, bool append, bool hasMoreItems) = 0;
    /// Fills the row record of one item.
    virtual void render(const KelvaneItemPtr& item, AbstractItemRenderer& row) = 0;
    /// The item option menu, at the row of the last long press.
    virtual void showOptionsPopup(const QList<DialogOption>& options) = 0;
};

} // namespace kelvane
