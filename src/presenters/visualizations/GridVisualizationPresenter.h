#pragma once

#include "presenters/visualizations/GridCellData.h"
#include "presenters/visualizations/VisualizationPresenterBase.h"

namespace kelvane {

class GridVisualizationPresenter;

/// The grid's view, as its presenter drives it.
class IGridVisualizationView : public IVisualizationView
{
public:
    /// The icon column first, with an empty name; then one name and width a text column.
    virtual void setColumns(const QStringList& names, const QList<int>& widths) = 0;
    virtual void setData(const KelvaneItems& items, bool append, bool hasMoreItems) = 0;
    virtual void setGridVisualization(GridVisualizationPresenter* presenter) = 0;
    virtual void showOptionsPopup(const QList<DialogOption>& options) = 0;
};

/// An icon column and one text column per field of the list view; the presenter chooses the columns once and turns
/// each item into the texts of a row.
class GridVisualizationPresenter final : public VisualizationPresenterBase
{
    Q_OBJECT

public:
    GridVisualizationPresenter(ItemsPresenter* itemsPresenter, IGridVisualizationView& view,
                               const KelvaneViewPtr& listView, const KelvaneListPtr& list);

    void setData(const KelvaneItems& items, bool append, bool hasMoreItems) override;
    /// The row must be a `GridCellData`.
    void render(const KelvaneItemPtr& item, AbstractItemRenderer& row) override;
    void showOptionsPopup(const QList<DialogOption>& options) override;

    const KelvaneFields& fieldsShown() const { return _fields; }

    /// The text that a field's cell shows for an item.
    QString cellText(const KelvaneItem& item, const KelvaneField& field) const;

private:
    IGridVisualizationView& _view;
    KelvaneFields _fields;
};

} // namespace kelvane
