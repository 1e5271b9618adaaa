/*
 * Shows the sub-sites and lists of a web as one flat row model and turns taps on positions back
 * into entries of the two sections. showRows() builds the model, while rowAt() and updateItem()
 * compute positions from the same layout, so the three must change together. Bar controls call the
 * presenter, which answers through the setters; these update the state and, where the display
 * depends on it, emit the matching change signal.
 */
#include "ui/screens/KelvaneListsView.h"

#include "base/texts/LocaleResourceBundleLocator.h"
#include "presenters/icons/Assets.h"
#include "presenters/icons/Utils.h"
#include "presenters/lists/ListsViewPresenter2.h"
#include "ui/controls/SystemHandler.h"

#include <QUrl>

namespace kelvane {

KelvaneListsView::KelvaneListsView(QObject* parent)
    : ScreenView(parent)
{
    _back = action(u"back"_qs, u"back"_qs, u"back"_qs, [this] {
        if (_presenter)
            _presenter->onBackClicked();
    });
    _edit = action(u"edit"_qs, u"editButton"_qs, {}, [this] {
        if (_presenter)
            _presenter->onEditMode();
    });
    // Save and Cancel share one presenter call; the flag tells keeping from dropping the changes.
    _save = action(
        u"save"_qs, u"saveButton"_qs, {},
        [this] {
            if (_presenter)
                _presenter->onSaveClicked(true);
        },
        true);
    _cancel = action(u"cancel"_qs, u"cancelButton"_qs, {}, [this] {
        if (_presenter)
            _presenter->onSaveClicked(false);
    });
    // Both start hidden, which leaves the bars to Back and Edit until setSaveButtonVisible(true).
    _save->setVisible(false);
    _cancel->setVisible(false);
    _synchronize = action(u"synchronize"_qs, u"syncButton"_qs, u"refresh"_qs, [this] {
        if (_presenter)
            _presenter->onSynchronizeClicked();
    });
    // Needs no presenter: the system handler opens a mailto address.
    _mail = action(u"mail"_qs, u"mailButton"_qs, u"mail"_qs,
                   [] { SystemHandler::open(QUrl(u"mailto:"_qs + SystemHandler::supportAddress())); });
}

namespace {

QVariantMap rowOf(const ListsViewCellData& row)
{
    // The site picture is the default; a row that carries a list replaces it with the list's own
    // image.
    QString icon = Assets::siteIcon().toString();
    if (const KelvaneListPtr list = row.list())
        icon = Utils::resolveListImage(*list);
    return {{u"kind"_qs, row.isSite ? u"web"_qs : u"list"_qs},
            {u"label"_qs, row.label},
            {u"description"_qs, row.description},
            {u"icon"_qs, icon},
            {u"isFavorite"_qs, row.isFavorite},
            {u"hasOfflineSupport"_qs, !row.isSite && row.hasOfflineSupport}};
}

QVariantMap headerOf(const QString& key)
{
    return {{u"kind"_qs, u"header"_qs}, {u"label"_qs, localized(key)}};
}

} // namespace

void KelvaneListsView::showRows()
{
    QVariantList rows;
    // An empty section gets no header either, and headerCount() relies on this when it returns 0
    // without sub-sites.
    if (!_webs.isEmpty()) {
        rows.append(headerOf(u"subsites"_qs));
        for (const ListsViewCellData& row : _webs)
            rows.append(rowOf(row));
    }
    if (!_lists.isEmpty()) {
        rows.append(headerOf(u"lists"_qs));
        for (const ListsViewCellData& row : _lists)
            rows.append(rowOf(row));
    }
    _rows.setRows(rows);
}

// Position 0 is the first header. With 2 sub-sites and 3 lists, positions 1 and 2 are sub-sites, 3
// is the second header and 4 to 6 are lists. headerCount() is then 3, so position 4 gives index 0,
// while position 3 gives -1 and therefore null. Without sub-sites headerCount() is 0 and position
// 1 is the first list. The pointer leads into _webs or _lists and holds only until these are
// replaced.
ListsViewCellData* KelvaneListsView::rowAt(int position)
{
    if (position <= 0)
        return nullptr;
    if (!_webs.isEmpty() && position <= _webs.size())
        return &_webs[position - 1];
    const int index = position - headerCount() - 1;
    return index >= 0 && index < _lists.size() ? &_lists[index] : nullptr;
}

void KelvaneListsView::rowTapped(int position)
{
    ListsViewCellData* row = rowAt(position);
    if (!row || !_presenter)
        return;
    // A copy, since the presenter may call setData() while it handles the tap, which would replace
    // the stored row.
    const ListsViewCellData tapped = *row;
    if (tapped.isSite)
        _presenter->onSubsiteSelected(tapped);
    else
        _presenter->onListSelected(tapped);
}

void KelvaneListsView::favoriteToggled(int position)
{
    ListsViewCellData* row = rowAt(position);
    if (!row || !_presenter)
        return;
    if (row->isSite)
        _presenter->onToggleWebFavorite(*row);
    else
        _presenter->onToggleListFavorite(*row);
    _rows.setRow(position, rowOf(*row));
}

void KelvaneListsView::favoritesBarChosen(int entry)
{
    if (!_presenter)
        return;
    // State and signal come before the presenter call, so a setShowFavorites() made during that
    // call has the last word.
    _showFavorites = entry != 0;
    Q_EMIT favoritesBarChanged();
    if (entry == 0)
        _presenter->onShowAllDocuments();
    else
        _presenter->onShowFavorites();
}

void KelvaneListsView::setData(const QList<ListsViewCellData>& webs, const QList<ListsViewCellData>& lists)
{
    _webs = webs;
    _lists = lists;
    showRows();
}

void KelvaneListsView::setFavoritesSkinOn()
{
    _favoritesSkin = true;
    Q_EMIT favoritesSkinChanged();
}

void KelvaneListsView::setFavoritesSkinOff()
{
    _favoritesSkin = false;
    Q_EMIT favoritesSkinChanged();
}

void KelvaneListsView::setMenuTitle(const QString& title)
{
    _title = title;
    Q_EMIT barsChanged();
}

void KelvaneListsView::setShowFavorites(bool favorites)
{
    _showFavorites = favorites;
    Q_EMIT favoritesBarChanged();
}

void KelvaneListsView::setBackButtonVisible(bool visible)
{
    _back->setVisible(visible);
}

void KelvaneListsView::setSettingsButtonVisible(bool visible)
{
    _edit->setVisible(visible);
    Q_EMIT barsChanged();
}

void KelvaneListsView::setSaveButtonVisible(bool visible)
{
    _save->setVisible(visible);
    _cancel->setVisible(visible);
    Q_EMIT barsChanged();
}

void KelvaneListsView::setAllDocumentsVisible(bool visible)
{
    _favoritesBarVisible = visible;
    Q_EMIT favoritesBarChanged();
}

void KelvaneListsView::setFavoriteDocumentsVisible(bool visible)
{
    // Both entries belong to one bar with one flag, so the later of the two calls decides whether
    // it shows.
    setAllDocumentsVisible(visible);
}

void KelvaneListsView::setSynchronizeButtonVisible(bool visible)
{
    _synchronize->setVisible(visible);
}

// Lists are matched by name and the first match is replaced; a row without a list, or with an
// unknown name, changes nothing.
void KelvaneListsView::updateItem(const ListsViewCellData& row)
{
    const KelvaneListPtr list = row.list();
    if (!list)
        return;
    for (qsizetype k = 0; k < _lists.size(); ++k) {
        if (const KelvaneListPtr shown = _lists[k].list(); shown && shown->name == list->name) {
            _lists[k] = row;
            // The inverse of rowAt(): with 2 sub-sites, the list at index 1 sits at position 3 + 1
            // + 1 = 5.
            _rows.setRow(headerCount() + int(k) + 1, rowOf(row));
            return;
        }
    }
}

// Cancel takes the place of Back while it is visible, just as Save displaces Edit in
// actionContent(), so one switch of setSaveButtonVisible() changes both bar sides.
QList<BarAction*> KelvaneListsView::navigationContent() const
{
    if (_cancel->isVisible())
        return {_cancel};
    return _back->isVisible() ? QList<BarAction*>{_back} : QList<BarAction*>{};
}

QList<BarAction*> KelvaneListsView::actionContent() const
{
    if (_save->isVisible())
        return {_save};
    return _edit->isVisible() ? QList<BarAction*>{_edit} : QList<BarAction*>{};
}

} // namespace kelvane
