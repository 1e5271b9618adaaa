#include "presenters/visualizations/VisualizationsFactory.h"

#include "presenters/visualizations/GridVisualizationPresenter.h"
#include "presenters/visualizations/TableVisualizationPresenter.h"

namespace kelvane {

const VisualizationsFactory& VisualizationsFactory::instance()
{
    static const VisualizationsFactory factory;
    return factory;
}

QStringList VisualizationsFactory::getVisualizations() const
{
    return {GRID_VISUALIZATION, TABLE_VISUALIZATION};
}

std::unique_ptr<VisualizationPresenterBase>
VisualizationsFactory::getVisualizationPresenter(const QString& kind, ItemsPresenter* itemsPresenter,
                                                 IVisualizationView* visualizationUI, const KelvaneViewPtr& view,
                                                 const KelvaneListPtr& list) const
{
    if (kind == GRID_VISUALIZATION) {
        if (auto* grid = dynamic_cast<IGridVisualizationView*>(visualizationUI))
            return std::make_unique<GridVisualizationPresenter>(itemsPresenter, *grid, view, list);
    } else if (kind == TABLE_VISUALIZATION) {
        if (auto* table = dynamic_cast<ITableVisualizationView*>(visualizationUI))
            return std::make_unique<TableVisualizationPresenter>(itemsPresenter, *table, view, list);
    }
    return nullptr;
}

} // namespace kelvane
