/*
 * Turns the presenter's sites into rows for the QML layout and passes taps back to the presenter
 * by row position. A change of the rows or of edit mode ends in rowsChanged, which makes QML read
 * the rows anew. A null element marks the placeholder row, and that one test decides its look,
 * what its tap does and that it cannot enter delete mode.
 */
#include "ui/screens/HomeView.h"

#include "base/texts/LocaleResourceBundleLocator.h"
#include "presenters/sites/SitesViewPresenter.h"

namespace kelvane {

HomeView::HomeView(QObject* parent)
    : ScreenView(parent)
{
    _add = action(u"addSite"_qs, {}, u"add"_qs, [this] {
        if (_presenter)
            _presenter->onAddSiteClicked();
    });
    _add->setText(localized(u"addSite"_qs));
    _editToggle = action(u"editToggle"_qs, u"edit"_qs, {}, [this] {
        if (_presenter)
            _presenter->onEditModeToggled();
    });
    // Hidden at first, so actionContent() is empty until setEditToggleVisible(true) arrives.
    _editToggle->setVisible(false);
    _settings = action(u"settings"_qs, u"settingsButton"_qs, u"settings"_qs, [this] {
        if (_presenter)
            _presenter->onSettingsButtonClicked();
    });
}

QVariantList HomeView::rows() const
{
    QVariantList rows;
    for (const CustomSitesViewCellData& row : _rows) {
        rows.append(QVariantMap{{u"label"_qs, row.data.label},
                                {u"placeholder"_qs, row.data.element == nullptr},
                                {u"deleteMode"_qs, row.deleteMode}});
    }
    return rows;
}

QList<BarAction*> HomeView::actionContent() const
{
    return _editToggle->isVisible() ? QList<BarAction*>{_editToggle} : QList<BarAction*>{};
}

void HomeView::setData(const QList<SitesViewCellData>& rows)
{
    _rows.clear();
    for (const SitesViewCellData& data : rows)
        _rows.append({data, false});
    // An empty list still gets one row, whose null element makes rowTapped() start a new site.
    if (_rows.isEmpty())
        _rows.append({{localized(u"addSite"_qs), nullptr}, false});
    Q_EMIT rowsChanged();
}

// Edit mode is not looked at here; what a selected site leads to is the presenter's decision.
void HomeView::rowTapped(int index)
{
    if (index < 0 || index >= _rows.size() || !_presenter)
        return;
    // A copy, because the presenter may answer with setData(), which clears _rows.
    const SitesViewCellData data = _rows.at(index).data;
    if (data.element)
        _presenter->onSiteSelected(data);
    else
        _presenter->onAddSiteClicked();
}

void HomeView::toggleDeleteMode(int index)
{
    if (index < 0 || index >= _rows.size() || !_rows.at(index).data.element)
        return;
    _rows[index].deleteMode = !_rows[index].deleteMode;
    Q_EMIT rowsChanged();
}

void HomeView::deleteTapped(int index)
{
    if (index < 0 || index >= _rows.size() || !_presenter)
        return;
    const SitesViewCellData data = _rows.at(index).data;
    _presenter->onDeleteSiteSelected(data);
}

void HomeView::localFilesTapped()
{
    if (_presenter)
        _presenter->onLocalFilesClicked();
}

void HomeView::setEditModeOn()
{
    _editMode = true;
    Q_EMIT rowsChanged();
}

void HomeView::setEditModeOff()
{
    _editMode = false;
    Q_EMIT rowsChanged();
}

void HomeView::setEditToggleLabel(const QString& label)
{
    _editToggle->setText(label);
}

void HomeView::setEditToggleVisible(bool visible)
{
    _editToggle->setVisible(visible);
    Q_EMIT barsChanged();
}

} // namespace kelvane
