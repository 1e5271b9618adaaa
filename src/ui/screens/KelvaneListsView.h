#pragma once

#include "presenters/lists/IListsView2.h"
#include "ui/controls/RowListModel.h"
#include "ui/navigation/IHasBottomBarControls.h"
#include "ui/navigation/ScreenView.h"

namespace kelvane {

/// The screen of one web level: a section of sub-sites and one of lists and libraries, the favourites bar, the edit
/// mode with its stars, and the back, edit, Save, Cancel, synchronise and mail controls.
class KelvaneListsView : public kelvane::ScreenView, public IListsView2, public kelvane::IHasBottomBarControls
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the navigator")
    /// Each row: kind ("header", "web" or "list"), label, description, icon, isFavorite, hasOfflineSupport. A star
    /// or an updated list redraws its own row only.
    Q_PROPERTY(kelvane::RowListModel* rows READ rows CONSTANT)
    Q_PROPERTY(bool favoritesSkin READ favoritesSkin NOTIFY favoritesSkinChanged)
    Q_PROPERTY(bool showFavorites READ showFavorites NOTIFY favoritesBarChanged)
    Q_PROPERTY(bool favoritesBarVisible READ favoritesBarVisible NOTIFY favoritesBarChanged)

public:
    explicit KelvaneListsView(QObject* parent = nullptr);

    RowListModel* rows() { return &_rows; }
    bool favoritesSkin() const { return _favoritesSkin; }
    bool showFavorites() const { return _showFavorites; }
    bool favoritesBarVisible() const { return _favoritesBarVisible; }

    Q_INVOKABLE void rowTapped(int position);
    Q_INVOKABLE void favoriteToggled(int position);
    /// The favourites bar: 0 all rows, 1 favourites.
    Q_INVOKABLE void favoritesBarChosen(int entry);

    // IListsView2
    void setPresenter(ListsViewPresenter2* presenter) override { _presenter = presenter; }
    void setData(const QList<ListsViewCellData>& webs, const QList<ListsViewCellData>& lists) override;
    void setFavoritesSkinOn() override;
    void setFavoritesSkinOff() override;
    void setMenuTitle(const QString& title) override;
    void setShowFavorites(bool favorites) override;
    void setBackButtonVisible(bool visible) override;
    void setSettingsButtonVisible(bool visible) override;
    void setSaveButtonVisible(bool visible) override;
    void setAllDocumentsVisible(bool visible) override;
    void setFavoriteDocumentsVisible(bool visible) override;
    void setSynchronizeButtonVisible(bool visible) override;
    void updateItem(const ListsViewCellData& row) override;

    // ScreenView
    QString title() const override { return _title; }
    QList<BarAction*> navigationContent() const override;
    QList<BarAction*> actionContent() const override;
    QList<BarAction*> bottomBarNavigation() const override { return {_synchronize}; }
    QList<BarAction*> bottomBarAction() const override { return {_mail}; }

Q_SIGNALS:
    void favoritesSkinChanged();
    void favoritesBarChanged();

protected:
    QString layoutFile() const override { return u"screens/KelvaneListsViewLayout.qml"_qs; }

private:
    /// The row at a position of the shown collection, or null for a header.
    ListsViewCellData* rowAt(int position);
    /// Builds every row of the list anew from the sections.
    void showRows();
    int headerCount() const { return _webs.isEmpty() ? 0 : int(_webs.size()) + 1; }

    ListsViewPresenter2* _presenter = nullptr;
    QString _title;
    QList<ListsViewCellData> _webs;
    QList<ListsViewCellData> _lists;
    RowListModel _rows;
    bool _favoritesSkin = false;
    bool _showFavorites = false;
    bool _favoritesBarVisible = true;
    BarAction* _back;
    BarAction* _edit;
    BarAction* _save;
    BarAction* _cancel;
    BarAction* _synchronize;
    BarAction* _mail;
};

} // namespace kelvane
