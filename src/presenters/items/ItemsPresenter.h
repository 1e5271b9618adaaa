#pragma once

#include "data/IDataManager.h"
#include "presenters/base/PresenterBase.h"
#include "presenters/items/IItemsView.h"

#include <memory>

namespace kelvane {

class VisualizationPresenterBase;

/// Drives the items screen of one list, or of one folder of it: loads the list's definition when needed, picks the
/// list view and the visualization, reads the items page by page and hands each page to the visualization. Row taps,
/// icon taps, the paging row and the option menus go on to the controller's callbacks and the item operations.
/// Not quiet: every load raises the busy overlay.
class ItemsPresenter : public PresenterBase
{
    Q_OBJECT

public:
    /// How long a row is held before its option menu opens, in milliseconds.
    static constexpr int OPTIONS_POPOVER_HOLD_DELAY = 1500;

    ItemsPresenter(EventDispatcher& bus, KelvaneListPtr list, KelvaneItemPtr folder, IItemsView& view,
                   IDataManager& dataManager, Callback<const KelvaneItemPtr&> itemSelected, Callback<> back,
                   Callback<const KelvaneItemPtr&> itemImage, KelvaneViewPtr listView = {},
                   std::optional<QString> visualization = {}, QObject* parent = nullptr);
    ~ItemsPresenter() override;

    const KelvaneListPtr& list() const { return _list; }
    /// The folder shown, or null at the list's top level.
    const KelvaneItemPtr& folder() const { return _folder; }
    /// The list view in use; null until preparation picked one.
    const KelvaneViewPtr& selectedView() const { return _view; }
    /// The kind of the visualization in use.
    QString selectedVisualization() const;
    /// The visualization presenter of the last load.
    VisualizationPresenterBase* visualizationPresenter() const { return _visualization.get(); }

    // The items screen.
    void onViewSelected(const SelectItem& choice);
    void onVisualizationSelected(const SelectItem& choice);
    void onSynchronizeClicked();
    void onAddClicked();
    void onAddItemSelected(const DialogOption& option);

    // The visualizations.
    void onItemSelected(const KelvaneItemPtr& item);
    void onItemImageClicked(const KelvaneItemPtr& item);
    void onNextItemsClicked();
    void onShowEditOptionsPopOver(const KelvaneItemPtr& item);
    void onEditOptionsClosed(const DialogOption& option, const KelvaneItemPtr& item);

    /// Reads the first page again from the server into a fresh visualization.
    void refreshItems();

protected:
    void concretePrepare(std::function<void()> done) override;

private:
    void listReady();
    void loadFirstPage(bool forceOnline);
    void getItems(bool append);
    void createFolder(const QString& name);
    std::optional<SelectItem> viewChoiceOf(const KelvaneViewPtr& view) const;

    IItemsView& _itemsView;
    IDataManager& _dataManager;
    KelvaneListPtr _list;
    KelvaneItemPtr _folder;
    KelvaneViewPtr _view;
    Callback<const KelvaneItemPtr&> _itemSelected;
    Callback<> _back;
    Callback<const KelvaneItemPtr&> _itemImage;
    QList<SelectItem> _visualizations;
    SelectItem _visualizationChoice;
    bool _hasVisualizationChoice = false;
    std::unique_ptr<VisualizationPresenterBase> _visualization;
    DataManagerContextPtr _context;
    QList<SelectItem> _views;
    std::function<void()> _ready;
};

} // namespace kelvane
