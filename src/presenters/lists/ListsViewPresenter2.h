#pragma once

#include "data/IDataManager.h"
#include "presenters/base/PresenterBase.h"
#include "presenters/lists/IListsView2.h"

namespace kelvane {

/// Drives the screen of one web level: its sub-webs and lists, the favourites filter, the edit mode in which
/// favourites are marked, a re-read from the server and the way back. Not quiet: its loads raise the busy overlay.
class ListsViewPresenter2 : public PresenterBase
{
    Q_OBJECT

public:
    ListsViewPresenter2(EventDispatcher& bus, IListsView2& view, IDataManager& dataManager, KelvaneWebPtr web,
                        bool favorites, bool root, QObject* parent = nullptr);

    void listSettingsUpdated(const KelvaneListPtr& list);

    void onSubsiteSelected(const ListsViewCellData& row);
    void onListSelected(const ListsViewCellData& row);
    void onBackClicked();
    void onSynchronizeClicked();
    void onEditMode();
    void onSaveClicked(bool save);
    void onToggleWebFavorite(ListsViewCellData& row);
    void onToggleListFavorite(ListsViewCellData& row);
    void onShowFavorites();
    void onShowAllDocuments();

    const KelvaneWebPtr& web() const { return _web; }
    bool favoritesMode() const { return _favorites; }
    bool editMode() const { return _editMode; }

protected:
    void concretePrepare(std::function<void()> done) override;

private:
    void fetchNodes(bool forceOnline);
    void gotChildNodes(const KelvaneElements& elements);
    void showAll();
    void showFavoriteRows();
    QList<ListsViewCellData> favoriteWebRows() const;
    QList<ListsViewCellData> favoriteListRows() const;
    static ListsViewCellData createWebCellData(const KelvaneWebPtr& web);
    static ListsViewCellData createListCellData(const KelvaneListPtr& list);
    void storeFailed(const DataManagerErrorPtr& failure);

    IListsView2& _view;
    IDataManager& _dataManager;
    KelvaneWebPtr _web;
    bool _favorites;
    bool _root;
    bool _editMode = false;
    KelvaneWebs _webs;
    KelvaneLists _lists;
    std::function<void()> _pendingReady;
};

} // namespace kelvane
