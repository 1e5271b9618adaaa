/*
 * Maps a visualization kind to a new view or to an icon name, through one shared factory without
 * state.
 */
#include "ui/visualizations/VisualizationsUIFactory.h"

#include "presenters/visualizations/VisualizationsFactory.h"
#include "ui/visualizations/GridVisualization.h"
#include "ui/visualizations/TableVisualization.h"

namespace kelvane {

const VisualizationsUIFactory& VisualizationsUIFactory::instance()
{
    // Built on the first call, and the language makes that initialization thread-safe.
    static const VisualizationsUIFactory factory;
    return factory;
}

VisualizationBase* VisualizationsUIFactory::getVisualizationUI(const QString& kind, QObject* parent) const
{
    if (kind == VisualizationsFactory::GRID_VISUALIZATION)
        return new GridVisualization(parent);
    if (kind == VisualizationsFactory::TABLE_VISUALIZATION)
        return new TableVisualization(parent);
    return nullptr;
}

QString VisualizationsUIFactory::getVisualizationUIIcon(const QString& kind) const
{
    // An unknown kind still gets an icon here, although getVisualizationUI() returns null for it.
    return kind == VisualizationsFactory::GRID_VISUALIZATION ? u"gridIcon3"_qs : u"tableIcon6"_qs;
}

} // namespace kelvane
