#pragma once

#include "presenters/visualizations/TableCellPresenters.h"
#include "presenters/visualizations/VisualizationPresenterBase.h"

#include <map>
#include <typeindex>

namespace kelvane {

class TableVisualizationPresenter;

/// The table's view, as its presenter drives it.
class ITableVisualizationView : public IVisualizationView
{
public:
    static inline const QString ROW_SIZE_LARGE = QStringLiteral("large");
    static inline const QString ROW_SIZE_NORMAL = QStringLiteral("normal");

    virtual void setData(const KelvaneItems& items, bool append, bool hasMoreItems) = 0;
    virtual void setPresenter(TableVisualizationPresenter* presenter) = 0;
    virtual void setRowSize(const QString& rowSize) = 0;
    virtual void showOptionsPopup(const QList<DialogOption>& options) = 0;
};

/// One cell a row, its look chosen by the item's kind: a cell presenter per kind fills the row's record when the
/// view first shows the row.
class TableVisualizationPresenter final : public VisualizationPresenterBase
{
    Q_OBJECT

public:
    TableVisualizationPresenter(ItemsPresenter* itemsPresenter, ITableVisualizationView& view,
                                const KelvaneViewPtr& listView, const KelvaneListPtr& list);

    void setData(const KelvaneItems& items, bool append, bool hasMoreItems) override;
    /// The row must be an `ItemData`.
    void render(const KelvaneItemPtr& item, AbstractItemRenderer& row) override;
    void showOptionsPopup(const QList<DialogOption>& options) override;

    /// The cell presenter that draws the item, made on first use and kept for this presenter's life.
    TableCellPresenter& cellPresenterFor(const KelvaneItem& item);
    /// "large" for blog posts and inside a discussion, "normal" otherwise.
    const QString& rowSize() const { return _rowSize; }
    /// How many cell presenters have been made so far.
    std::size_t cellPresenterCount() const { return _cellPresenterInstances.size(); }

private:
    template<typename Presenter>
    Presenter& instance();

    ITableVisualizationView& _visualizationUI;
    std::map<std::type_index, std::unique_ptr<TableCellPresenter>> _cellPresenterInstances;
    QString _rowSize;
};

} // namespace kelvane
