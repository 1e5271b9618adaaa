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
    _save->setVisible(false);
    _cancel->setVisible(false);
    _synchronize = action(u"synchronize"_qs, u"syncButton"_qs, u"refresh"_qs, [this] {
        if (_presenter)
            _presenter->onSynchronizeClicked();
    });
    _mail = action(u"mail"_qs, u"mailButton"_qs, u"mail"_qs,
                   [] { SystemHandler::open(QUrl(u"mailto:"_qs + SystemHandler::supportAddress())); });
}

QVariantList KelvaneListsView::rows() const
{
    QVariantList rows;
    const auto header = [&rows](const QString& key) {
        rows.append(QVariantMap{{u"kind"_qs, u"header"_qs}, {u"label"_qs, localized(key)}});
    };
    const auto add = [&rows](const ListsViewCellData& row) {
        QString icon = Assets::siteIcon().toString();
        if (const KelvaneListPtr list = row.list())
            icon = Utils::resolveListImage(*list);
        rows.append(QVariantMap{{u"kind"_qs, row.isSite ? u"web"_qs : u"list"_qs},
                                {u"label"_qs, row.label},
                                {u"description"_qs, row.description},
                                {u"icon"_qs, icon},
                                {u"isFavorite"_qs, row.isFavorite},
                                {u"hasOfflineSupport"_qs, !row.isSite && row.hasOfflineSupport}});
    };
    if (!_webs.isEmpty()) {
        header(u"subsites"_qs);
        for (const ListsViewCellData& row : _webs)
            add(row);
    }
    if (!_lists.isEmpty()) {
        header(u"lists"_qs);
        for (const ListsViewCellData& row : _lists)
            add(row);
    }
    return rows;
}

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
    Q_EMIT rowsChanged();
}

void KelvaneListsView::favoritesBarChosen(int entry)
{
    if (!_presenter)
        return;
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
    Q_EMIT rowsChanged();
}

void KelvaneListsView::setFavoritesSkinOn()
{
    _favoritesSkin = true;
    Q_EMIT rowsChanged();
}

void KelvaneListsView::setFavoritesSkinOff()
{
    _favoritesSkin = false;
    Q_EMIT rowsChanged();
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
    setAllDocumentsVisible(visible);
}

void KelvaneListsView::setSynchronizeButtonVisible(bool visible)
{
    _synchronize->setVisible(visible);
}

void KelvaneListsView::updateItem(const ListsViewCellData& row)
{
    const KelvaneListPtr list = row.list();
    if (!list)
        return;
    for (ListsViewCellData& current : _lists) {
        if (const KelvaneListPtr shown = current.list(); shown && shown->name == list->name) {
            current = row;
            Q_EMIT rowsChanged();
            return;
        }
    }
}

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
