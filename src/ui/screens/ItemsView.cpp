/*
 * Shows a list's items through an exchangeable visualization and links the bar pickers to the
 * presenter. The presenter first supplies choices and selections; a bar button then asks QML to
 * open its picker, QML reads the rows and the selected position, and the pick comes back as a
 * position into the same stored list. Picking does not change the selection here: that happens
 * when the presenter calls one of the setSelected methods. Replaced visualizations wait in a
 * retired list until the layout reports that it has released them.
 */
#include "ui/screens/ItemsView.h"

#include "presenters/items/ItemsPresenter.h"
#include "ui/popovers/OptionRecords.h"
#include "ui/visualizations/VisualizationBase.h"
#include "ui/visualizations/VisualizationsUIFactory.h"

#include <QVariantMap>

namespace kelvane {

namespace {
const QString VIEWS = QStringLiteral("views");
const QString VISUALIZATIONS = QStringLiteral("visualizations");
} // namespace

ItemsView::ItemsView(QObject* parent)
    : ScreenView(parent)
{
    _viewsButton = action(u"viewsButton"_qs, {}, {}, [this] { Q_EMIT pickerRequested(VIEWS, u"viewsButton"_qs); });
    _visualizationsButton = action(u"visualizationsButton"_qs, {}, u"tableIcon6"_qs,
                                   [this] { Q_EMIT pickerRequested(VISUALIZATIONS, u"visualizationsButton"_qs); });
    _refresh = action(u"refresh"_qs, u"syncButton"_qs, u"refresh"_qs, [this] {
        if (_presenter)
            _presenter->onSynchronizeClicked();
    });
    _add = action(u"add"_qs, u"addAttachment"_qs, u"add"_qs, [this] {
        if (_presenter)
            _presenter->onAddClicked();
    });
}

void ItemsView::setSelectedView(const std::optional<SelectItem>& choice)
{
    _selectedView = choice;
    _viewsButton->setText(choice ? choice->label : QString());
}

void ItemsView::setSelectedVisualization(const SelectItem& choice)
{
    _selectedVisualization = choice;
    const QString kind = choice.value.toString();
    // The button's picture follows the kind: a new button, announced with the bars.
    const QString icon = VisualizationsUIFactory::instance().getVisualizationUIIcon(kind);
    // The button is replaced only when the picture differs. The old one goes through
    // deleteLater(), so it outlives the current call, which may have started from its own click.
    if (_visualizationsButton->icon() != icon) {
        _visualizationsButton->deleteLater();
        _visualizationsButton = action(u"visualizationsButton"_qs, {}, icon,
                                       [this] { Q_EMIT pickerRequested(VISUALIZATIONS, u"visualizationsButton"_qs); });
    }
    // Set after the possible replacement, so the label lands on the button now in use.
    _visualizationsButton->setText(choice.label);
    // Every call makes a new view, also for the kind already shown; the old one goes once the layout let it go.
    if (_visualization)
        _retired.append(_visualization);
    // With A shown and B chosen, A is already in _retired here, and visualizationChanged then lets
    // the layout move to B before discardRetired() deletes A.
    _visualization = VisualizationsUIFactory::instance().getVisualizationUI(kind, this);
    Q_EMIT visualizationChanged();
    Q_EMIT barsChanged();
}

IVisualizationView* ItemsView::visualizationUI() const
{
    // A cross-cast between two bases of the concrete view; the result is null when there is no
    // view or it does not implement the interface.
    return dynamic_cast<IVisualizationView*>(_visualization.data());
}

void ItemsView::discardRetired()
{
    for (const QPointer<VisualizationBase>& retired : std::as_const(_retired)) {
        // The QPointer is null if the view was already destroyed, for instance along with its
        // parent.
        if (retired)
            retired->deleteLater();
    }
    _retired.clear();
}

void ItemsView::showAddOptionsPopup(const QList<DialogOption>& options)
{
    // Stored before the signal, because addOptionChosen() resolves the menu's position against
    // this list.
    _addOptions = options;
    const QVariantList records = optionRecords(options);
    Q_EMIT addMenuRequested(records);
}

void ItemsView::setTitle(const QString& title)
{
    _title = title;
    Q_EMIT barsChanged();
}

QVariantList ItemsView::pickerRows(const QString& picker) const
{
    // Any name other than "views" reads the visualization choices.
    const QList<SelectItem>& choices = picker == VIEWS ? _viewChoices : _visualizationChoices;
    QVariantList rows;
    for (qsizetype i = 0; i < choices.size(); ++i)
        rows.append(QVariantMap{{u"label"_qs, choices.at(i).label}, {u"value"_qs, int(i)}, {u"isHeader"_qs, false}});
    return rows;
}

int ItemsView::pickerSelection(const QString& picker) const
{
    const QList<SelectItem>& choices = picker == VIEWS ? _viewChoices : _visualizationChoices;
    const std::optional<SelectItem>& chosen = picker == VIEWS ? _selectedView : _selectedVisualization;
    // Without a selection the loop does not run and the result is -1, as when the selected choice
    // is not among those offered.
    for (qsizetype i = 0; chosen && i < choices.size(); ++i) {
        if (choices.at(i).sameChoice(*chosen))
            return int(i);
    }
    return -1;
}

void ItemsView::viewChosen(int index)
{
    if (_presenter && index >= 0 && index < _viewChoices.size())
        _presenter->onViewSelected(_viewChoices.at(index));
}

void ItemsView::visualizationChosen(int index)
{
    if (_presenter && index >= 0 && index < _visualizationChoices.size())
        _presenter->onVisualizationSelected(_visualizationChoices.at(index));
}

void ItemsView::addOptionChosen(int index)
{
    if (_presenter && index >= 0 && index < _addOptions.size())
        _presenter->onAddItemSelected(_addOptions.at(index));
}

} // namespace kelvane
