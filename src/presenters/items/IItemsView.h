#pragma once

#include "presenters/base/ChoiceRecords.h"
#include "presenters/items/INavigableView.h"

#include <QList>

namespace kelvane {

class ItemsPresenter;
class IVisualizationView;

/// The items screen of one list or folder, as its presenter drives it. Choice values: a `KelvaneViewPtr` for a view,
/// the kind's text for a visualization.
class IItemsView : public INavigableView
{
public:
    virtual void setPresenter(ItemsPresenter* presenter) = 0;
    virtual void setViewsOptions(const QList<SelectItem>& choices) = 0;
    virtual void setSelectedView(const std::optional<SelectItem>& choice) = 0;
    virtual void setVisualizationOptions(const QList<SelectItem>& choices) = 0;
    /// Makes a new view of the choice's kind and shows it in place of the previous one.
    virtual void setSelectedVisualization(const SelectItem& choice) = 0;
    /// The view that the last `setSelectedVisualization` made.
    virtual IVisualizationView* visualizationUI() const = 0;
    virtual void showAddOptionsPopup(const QList<DialogOption>& options) = 0;
};

} // namespace kelvane
