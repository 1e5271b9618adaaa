#pragma once

#include "presenters/visualizations/IVisualizationPresenter.h"

#include <QStringList>

#include <memory>

namespace kelvane {

class ItemsPresenter;
class VisualizationPresenterBase;

/// The visualization kinds and the presenters that draw them.
class VisualizationsFactory
{
public:
    static inline const QString GRID_VISUALIZATION = QStringLiteral("GRID_VISUALIZATION");
    static inline const QString TABLE_VISUALIZATION = QStringLiteral("TABLE_VISUALIZATION");
    /// Named, never offered, and drawn by nothing.
    static inline const QString MOSAIC_VISUALIZATION = QStringLiteral("MOSAIC_VISUALIZATION");

    static const VisualizationsFactory& instance();

    /// The kinds offered, the grid first; the table is the default.
    QStringList getVisualizations() const;
    /// A new presenter of the kind bound to the view made for the same kind; null for any other kind or a view of
    /// the wrong kind.
    std::unique_ptr<VisualizationPresenterBase>
    getVisualizationPresenter(const QString& kind, ItemsPresenter* itemsPresenter, IVisualizationView* visualizationUI,
                              const KelvaneViewPtr& view, const KelvaneListPtr& list) const;
};

} // namespace kelvane
