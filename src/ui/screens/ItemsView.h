#pragma once

#include "presenters/items/IItemsView.h"
#include "ui/navigation/IHasBottomBarControls.h"
#include "ui/navigation/ScreenView.h"
#include "ui/visualizations/VisualizationBase.h"

#include <QPointer>
#include <QVariantList>

namespace kelvane {

/// The items of one list or folder: the body is the view of the visualization in use; the bottom bar holds the view
/// and visualization pickers and the refresh button, the top bar the add control.
class ItemsView : public kelvane::ScreenView, public IItemsView, public kelvane::IHasBottomBarControls
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the contents pane")
    Q_PROPERTY(kelvane::VisualizationBase* visualization READ visualization NOTIFY visualizationChanged)

public:
    explicit ItemsView(QObject* parent = nullptr);

    VisualizationBase* visualization() const { return _visualization; }

    /// A pick in the pickers, by position; the add menu's entry, by position.
    Q_INVOKABLE void viewChosen(int index);
    Q_INVOKABLE void visualizationChosen(int index);
    Q_INVOKABLE void addOptionChosen(int index);
    /// The picker's rows: {label, value (the position), isHeader}, and the position in use.
    Q_INVOKABLE QVariantList pickerRows(const QString& picker) const;
    Q_INVOKABLE int pickerSelection(const QString& picker) const;
    /// The layout let go of the views it showed before the current one: they go now.
    Q_INVOKABLE void discardRetired();

    // IItemsView
    void setPresenter(ItemsPresenter* presenter) override { _presenter = presenter; }
    void setViewsOptions(const QList<SelectItem>& choices) override { _viewChoices = choices; }
    void setSelectedView(const std::optional<SelectItem>& choice) override;
    void setVisualizationOptions(const QList<SelectItem>& choices) override { _visualizationChoices = choices; }
    void setSelectedVisualization(const SelectItem& choice) override;
    IVisualizationView* visualizationUI() const override;
    void showAddOptionsPopup(const QList<DialogOption>& options) override;
    void setTitle(const QString& title) override;
    void setBackVisibility(bool) override {}

    // ScreenView
    QString title() const override { return _title; }
    /// The wrapper's back control serves a folder.
    bool declaresNavigationContent() const override { return false; }
    QList<BarAction*> actionContent() const override { return {_add}; }
    QList<BarAction*> bottomBarNavigation() const override { return {_refresh}; }
    QList<BarAction*> bottomBarTitle() const override { return {_viewsButton, _visualizationsButton}; }

Q_SIGNALS:
    void visualizationChanged();
    /// Opens a picker ("views" or "visualizations") at its bar button.
    void pickerRequested(const QString& picker, const QString& buttonName);
    /// Opens the add menu of DialogOption records at the add control.
    void addMenuRequested(const QVariantList& options);

protected:
    QString layoutFile() const override { return u"screens/ItemsViewLayout.qml"_qs; }

private:
    ItemsPresenter* _presenter = nullptr;
    QString _title;
    QList<SelectItem> _viewChoices;
    QList<SelectItem> _visualizationChoices;
    std::optional<SelectItem> _selectedView;
    std::optional<SelectItem> _selectedVisualization;
    QPointer<VisualizationBase> _visualization;
    /// Views replaced while their layout may still show them.
    QList<QPointer<VisualizationBase>> _retired;
    QList<DialogOption> _addOptions;
    BarAction* _viewsButton;
    BarAction* _visualizationsButton;
    BarAction* _refresh;
    BarAction* _add;
};

} // namespace kelvane
