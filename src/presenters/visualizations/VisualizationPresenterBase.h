#pragma once

#include "presenters/items/ItemsPresenter.h"
#include "presenters/visualizations/IVisualizationPresenter.h"

#include <QObject>
#include <QPointer>

namespace kelvane {

/// What the table and grid presenters share: every user action of their views goes to the items presenter.
/// A QObject so that a view holds it by a guarded pointer: the items presenter replaces it at every load.
class VisualizationPresenterBase : public QObject, public IVisualizationPresenter
{
    Q_OBJECT

public:
    VisualizationPresenterBase(ItemsPresenter* parent, KelvaneViewPtr view, KelvaneListPtr list);

    /// The hold time that opens a row's option menu, in milliseconds.
    virtual int popOverDelay() const;

    /// A row tapped: opens the item, or the folder.
    virtual void onListItemSelected(const KelvaneItemPtr& item);
    /// The paging row tapped.
    virtual void onNextItemsClicked();
    /// A row's icon tapped: opens its document or its attachments.
    virtual void onItemImageClicked(const KelvaneItemPtr& item);
    /// A row held; nothing for an external list, whose items have no operations.
    virtual void onShowEditOptionsPopOver(const KelvaneItemPtr& item);
    /// An entry of a row's option menu chosen.
    virtual void editPopupCallBack(const DialogOption& option, const KelvaneItemPtr& item);

    const KelvaneListPtr& list() const { return _spList; }
    const KelvaneViewPtr& listView() const { return _spView; }

protected:
    ItemsPresenter* itemsPresenter() const { return _parent; }

private:
    QPointer<ItemsPresenter> _parent;
    KelvaneViewPtr _spView;
    KelvaneListPtr _spList;
};

} // namespace kelvane
