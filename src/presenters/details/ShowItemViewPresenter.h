#pragma once

#include "base/async/EventDispatcher.h"
#include "data/IDataManager.h"
#include "presenters/base/ViewContracts.h"
#include "presenters/details/IShowItemView.h"

#include <QObject>
#include <QPointer>

namespace kelvane {

/// Drives the item screen of one item, document or folder. Display mode: the header, one read-only row per field of
/// the item's content type with its value formatted by type, and the attachments summary; taps open a long text, a
/// link, HTML or the attachments. Its `prepare` sends no lifecycle events.
class ShowItemViewPresenter : public QObject, public IPresenter
{
    Q_OBJECT

public:
    /// Go back, and whether the items screen below reloads.
    using GoBack = Callback<bool>;
    /// The item and the control the tap came from, or null.
    using ItemImage = Callback<const KelvaneItemPtr&, QObject*>;

    ShowItemViewPresenter(EventDispatcher& bus, IShowItemView& view, IDataManager& dataManager, GoBack goBack,
                          ItemImage itemImage, KelvaneItemPtr item, KelvaneItemPtr folder, bool editMode = false,
                          bool newItemMode = false, QObject* parent = nullptr);

    void prepare(std::function<void()> readyFunction) override;

    const KelvaneItemPtr& item() const { return _item; }
    const KelvaneItemPtr& folder() const { return _folder; }
    bool editMode() const { return _editMode; }

    /// The read-only rows of the item, in field order.
    static QList<FieldsViewCellData> displayRows(const KelvaneItem& item);

    void onFieldClicked(const FieldsViewCellData& row);
    void onItemImageClicked(QObject* anchor = nullptr);
    void onBackButtonClicked();
    void onEditButtonClicked();
    void onEditOptionSelected(const DialogOption& option);

    /// Calls the go-back callback, then announces readiness.
    void goBack(bool reload);

private:
    void fillDisplay();
    void dispatch(const Event& event);

    QPointer<EventDispatcher> _bus;
    IShowItemView& _view;
    IDataManager& _dataManager;
    GoBack _goBack;
    ItemImage _itemImage;
    KelvaneItemPtr _item;
    KelvaneItemPtr _folder;
    bool _editMode;
    bool _newItemMode;
};

} // namespace kelvane
