#include "presenters/lists/ListsViewPresenter2.h"

#include "base/texts/LocaleResourceBundleLocator.h"
#include "domain/enums/KelvaneListTemplateEnum.h"
#include "presenters/base/AppEvent.h"

namespace kelvane {

ListsViewPresenter2::ListsViewPresenter2(EventDispatcher& bus, IListsView2& view, IDataManager& dataManager,
                                         KelvaneWebPtr web, bool favorites, bool root, QObject* parent)
    : PresenterBase(bus, false, parent)
    , _view(view)
    , _dataManager(dataManager)
    , _web(std::move(web))
    , _favorites(favorites)
    , _root(root)
{
    _view.setPresenter(this);
    _view.setMenuTitle(_web && _web->title ? *_web->title : QString());
}

void ListsViewPresenter2::concretePrepare(std::function<void()> done)
{
    _pendingReady = std::move(done);
    fetchNodes(false);
}

void ListsViewPresenter2::fetchNodes(bool forceOnline)
{
    dispatch(PresenterEvent(PresenterEvent::PREPARE));
    DataManagerContextPtr context;
    if (forceOnline) {
        context = std::make_shared<DataManagerContext>();
        context->setForceOnline(true);
    }
    _dataManager.getWebAndListCollection(
        _web,
        ownedBy(this,
                [this](const KelvaneElements& elements) {
                    dispatch(PresenterEvent(PresenterEvent::READY));
                    gotChildNodes(elements);
                }),
        ownedBy(this, [this](const DataManagerError& failure) { error(failure.clone()); }), context);
}

void ListsViewPresenter2::gotChildNodes(const KelvaneElements& elements)
{
    _webs.clear();
    _lists.clear();
    for (const KelvaneElementPtr& element : elements) {
        if (auto list = std::dynamic_pointer_cast<KelvaneList>(element))
            _lists.append(list);
        else if (auto web = std::dynamic_pointer_cast<KelvaneWeb>(element))
            _webs.append(web);
    }
    if (_favorites && favoriteWebRows().isEmpty() && favoriteListRows().isEmpty())
        _favorites = false;
    _view.setShowFavorites(_favorites);
    _view.setSynchronizeButtonVisible(!_favorites);
    if (_favorites)
        showFavoriteRows();
    else
        showAll();
    if (_pendingReady) {
        auto ready = std::move(_pendingReady);
        _pendingReady = nullptr;
        ready();
    }
}

void ListsViewPresenter2::showAll()
{
    QList<ListsViewCellData> webRows;
    QList<ListsViewCellData> listRows;
    for (const KelvaneWebPtr& web : std::as_const(_webs))
        webRows.append(createWebCellData(web));
    for (const KelvaneListPtr& list : std::as_const(_lists))
        listRows.append(createListCellData(list));
    _view.setData(webRows, listRows);
}

void ListsViewPresenter2::showFavoriteRows()
{
    _view.setData(favoriteWebRows(), favoriteListRows());
}

QList<ListsViewCellData> ListsViewPresenter2::favoriteWebRows() const
{
    QList<ListsViewCellData> rows;
    for (const KelvaneWebPtr& web : _webs) {
        if (web->isFavorite)
            rows.append(createWebCellData(web));
    }
    return rows;
}

QList<ListsViewCellData> ListsViewPresenter2::favoriteListRows() const
{
    QList<ListsViewCellData> rows;
    for (const KelvaneListPtr& list : _lists) {
        if (list->syncData && list->syncData->isFavorite)
            rows.append(createListCellData(list));
    }
    return rows;
}

ListsViewCellData ListsViewPresenter2::createWebCellData(const KelvaneWebPtr& web)
{
    return {.label = web->title.value_or(QString()),
            .description = QString(),
            .element = web,
            .isFavorite = web->isFavorite,
            .isSite = true,
            .hasOfflineSupport = false};
}

ListsViewCellData ListsViewPresenter2::createListCellData(const KelvaneListPtr& list)
{
    QString description;
    if (list->templateId() == KelvaneListTemplateEnum::ListTemplateExternal)
        description = u"*"_qs;
    else if (list->itemCount == 0)
        description = localized(u"noItems"_qs);
    else if (list->itemCount == 1)
        description = localized(u"oneItem"_qs);
    else
        description = localized(u"itemCount"_qs, {QString::number(list->itemCount)});
    return {.label = list->title.value_or(QString()),
            .description = description,
            .element = list,
            .isFavorite = list->syncData && list->syncData->isFavorite,
            .isSite = false,
            .hasOfflineSupport = list->syncData && list->syncData->syncView.has_value()};
}

void ListsViewPresenter2::onSubsiteSelected(const ListsViewCellData& row)
{
    if (_editMode)
        return;
    if (KelvaneWebPtr web = row.web())
        dispatch(AppEvent::webSelected(web, _favorites));
}

void ListsViewPresenter2::onListSelected(const ListsViewCellData& row)
{
    KelvaneListPtr list = row.list();
    if (!list)
        return;
    dispatch(_editMode ? AppEvent::editListSettings(list) : AppEvent::listSelected(list));
}

void ListsViewPresenter2::onBackClicked()
{
    dispatch(AppEvent::goBack(u"navigator"_qs));
}

void ListsViewPresenter2::onSynchronizeClicked()
{
    if (!_editMode && !_favorites)
        fetchNodes(true);
}

void ListsViewPresenter2::onEditMode()
{
    _editMode = true;
    _view.setFavoritesSkinOn();
    _view.setBackButtonVisible(false);
    _view.setSettingsButtonVisible(false);
    _view.setAllDocumentsVisible(false);
    _view.setFavoriteDocumentsVisible(false);
    _view.setSynchronizeButtonVisible(false);
    _view.setSaveButtonVisible(true);
}

void ListsViewPresenter2::onSaveClicked(bool /*save*/)
{
    // Save and Cancel alike: every mark was stored when it was made.
    _editMode = false;
    if (_favorites)
        showFavoriteRows();
    _view.setFavoritesSkinOff();
    _view.setBackButtonVisible(true);
    _view.setSettingsButtonVisible(true);
    _view.setAllDocumentsVisible(true);
    _view.setFavoriteDocumentsVisible(true);
    _view.setSaveButtonVisible(false);
    _view.setSynchronizeButtonVisible(!_favorites);
}

// The row's own web or list is marked, not the first namesake among the level's elements.
void ListsViewPresenter2::onToggleWebFavorite(ListsViewCellData& row)
{
    KelvaneWebPtr web = row.web();
    if (!web)
        return;
    row.isFavorite = !row.isFavorite;
    web->isFavorite = !web->isFavorite;
    storeFailed(_dataManager.saveWebSettings(web));
}

void ListsViewPresenter2::onToggleListFavorite(ListsViewCellData& row)
{
    KelvaneListPtr list = row.list();
    if (!list)
        return;
    row.isFavorite = !row.isFavorite;
    if (!list->syncData)
        list->syncData = std::make_shared<SyncListData>();
    list->syncData->isFavorite = !list->syncData->isFavorite;
    storeFailed(_dataManager.saveListSettings(list));
}

void ListsViewPresenter2::storeFailed(const DataManagerErrorPtr& failure)
{
    if (failure)
        dispatch(AppEvent::dataManagerRequestFailed(failure));
}

void ListsViewPresenter2::onShowFavorites()
{
    _favorites = true;
    _view.setSynchronizeButtonVisible(false);
    showFavoriteRows();
}

void ListsViewPresenter2::onShowAllDocuments()
{
    _favorites = false;
    _view.setSynchronizeButtonVisible(true);
    showAll();
}

void ListsViewPresenter2::listSettingsUpdated(const KelvaneListPtr& list)
{
    for (KelvaneListPtr& current : _lists) {
        if (current->name == list->name) {
            current = list;
            break;
        }
    }
    _view.updateItem(createListCellData(list));
}

} // namespace kelvane
