#pragma once

#include "base/async/EventDispatcher.h"
#include "data/IDataManager.h"
#include "domain/editor/IEditableFieldView.h"
#include "presenters/base/ViewContracts.h"
#include "presenters/details/IShowItemView.h"

#include <QObject>
#include <QPointer>

namespace kelvane {

/// Drives the item screen of one item, document or folder. Display mode: the header, one read-only row per field of
/// the item's content type with its value formatted by type, and the attachments summary; taps open a long text, a
/// link, HTML or the attachments. Its `prepare` sends no lifecycle events.
///
/// Edit mode: one field editing row per editable field, whose values go into the item being edited (a copy of a
/// stored item, never the item shown), and the attachments or the document to add or remove; Save validates and
/// hands the item to the data manager, Cancel leaves the shown item as it was.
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

    // Edit mode.
    bool newItemMode() const { return _newItemMode; }
    /// The editable fields of the item's content type, in order.
    static QList<KelvaneFieldPtr> editableFields(const KelvaneItem& item);
    void onSaveClicked();
    void onCancelEditClicked(bool ignored = false);
    void onAddAttachmentClicked();
    void onAddFromSharedFiles();
    void onDeleteAttachmentClicked(const QString& name);
    /// A file chosen in a picker, to upload on save.
    void fileChosen(const QString& fileName, const QString& url);
    /// Called by each field editing row once it is made.
    void prepareField(const KelvaneFieldPtr& field, IEditableFieldView& row);
    void onUpdateValueRequested(const KelvaneFieldPtr& field, IEditableFieldView& row, const QVariant& value);
    void onViewPictureButtonClicked(const QString& title, const QString& url);
    /// The open-link button met an address that may not leave the program: the user is told so.
    void onLinkRefused(const QString& url);
    /// The item screen's switch from its display to its edit form, for the option menu's edit entry.
    void toogleEditView(const KelvaneItemPtr& copy);

    /// Calls the go-back callback, then announces readiness.
    void goBack(bool reload);

private:
    void fillDisplay();
    void fillEdit();
    /// The first problem of the values, as an alert's message, or nothing.
    std::optional<QString> validationProblem() const;
    void saveFailed(const DataManagerError& error);
    /// A save that failed after the server took part of it: said as such, then the item as the server holds it.
    void savedInPart(const DataManagerError& error);
    QStringList keptAttachmentNames() const;
    std::optional<QString> extensionFilter() const;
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
    /// The item that display mode shows, while its copy is edited; null when the screen opened in edit mode.
    KelvaneItemPtr _shownItem;
    QList<KelvaneFieldPtr> _editableFields;
    /// A save changed the server: the items screen below reloads when this one is left.
    bool _changedOnServer = false;
};

} // namespace kelvane
