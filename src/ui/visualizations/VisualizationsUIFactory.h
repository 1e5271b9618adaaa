#pragma once

#include <QObject>
#include <QString>

namespace kelvane {

class VisualizationBase;

/// Makes the view of a visualization kind.
class VisualizationsUIFactory
{
public:
    static const VisualizationsUIFactory& instance();

    /// A new table or grid view, owned by `parent`; null for any other kind.
    VisualizationBase* getVisualizationUI(const QString& kind, QObject* parent) const;
    /// The built-in picture of the kind: the grid's for the grid, the table's for any other kind.
    QString getVisualizationUIIcon(const QString& kind) const;
};

} // namespace kelvane
