#pragma once

#include "domain/records/KelvaneList.h"
#include "domain/records/KelvaneWeb.h"
#include "presenters/base/ViewContracts.h"

#include <QList>

namespace kelvane {

class ListsViewPresenter2;

/// A web or list row of the webs-and-lists screen.
struct ListsViewCellData
{
    QString label;
    /// Empty for a web; the item count text for a list.
    QString description;
    KelvaneElementPtr element;
    bool isFavorite = false;
    bool isSite = false;
    bool hasOfflineSupport = false;

    KelvaneWebPtr web() const { return isSite ? std::dynamic_pointer_cast<KelvaneWeb>(element) : nullptr; }
    KelvaneListPtr list() const { return isSite ? nullptr : std::dynamic_pointer_cast<KelvaneList>(element); }
};

/// The webs-and-lists screen of one web level, as its presenter drives it.
class IListsView2 : public IView
{
public:
    virtual void setPresenter(ListsViewPresenter2* presenter) = 0;
    virtual void setData(const QList<ListsViewCellData>& webs, const QList<ListsViewCellData>& lists) = 0;
    virtual void setFavoritesSkinOn() = 0;
    virtual void setFavoritesSkinOff() = 0;
    virtual void setMenuTitle(const QString& title) = 0;
    virtual void setShowFavorites(bool favorites) = 0;
    virtual void setBackButtonVisible(bool visible) = 0;
    virtual void setSettingsButtonVisible(bool visible) = 0;
    virtual void setSaveButtonVisible(bool visible) = 0;
    virtual void setAllDocumentsVisible(bool visible) = 0;
    virtual void setFavoriteDocumentsVisible(bool visible) = 0;
    virtual void setSynchronizeButtonVisible(bool visible) = 0;
    /// Replaces the shown row of the list with the same name.
    virtual void updateItem(const ListsViewCellData& row) = 0;
};

} // namespace kelvane
