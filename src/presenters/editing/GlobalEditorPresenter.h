#pragma once

#include "base/async/EventDispatcher.h"
#include "data/IDataManager.h"
#include "presenters/base/ChoiceRecords.h"
#include "presenters/editing/EditorFunctions.h"

#include <QObject>
#include <QPointer>

namespace kelvane {

/// The operations on one item that the items screen and the item screen offer in their option menus: details, edit,
/// delete, check out, check in, discard a check-out, approve or reject. It owns no screen: it asks for confirmations,
/// dialogs and navigation with AppEvents on the controller's bus, and reports completion to the functions that the
/// screen handed over with the menu choice. The check-in and approval dialogs act on the item of the last choice.
class GlobalEditorPresenter : public QObject
{
    Q_OBJECT

public:
    /// The controller's constructor makes it with its data manager and bus; everybody else calls it without
    /// arguments. A controller that comes after an ended one binds it to its own.
    static GlobalEditorPresenter& getInstance(IDataManager* dataManager = nullptr, EventDispatcher* bus = nullptr);

    /// The show-details entry (not on the item screen), then Edit; Check out, or Check in and Discard check-out, for
    /// a document by its state; Approve or reject in a moderated list; Delete last.
    QList<DialogOption> getEditOptionsForItem(const KelvaneItemPtr& item, bool fromItemScreen) const;
    void editPopupCallBack(const DialogOption& option, const KelvaneItemPtr& item, const EditorFunctions& functions);
    /// Deletes through the data manager; a failure goes to the error alert.
    void deleteItem(const KelvaneItemPtr& item, std::function<void()> success);
    /// The check-in dialog's Save, which closes the dialog itself.
    void onSaveCheckInDialog(bool keepCheckOut, const QString& comment);
    /// The approval dialog's Save: 0 approves, 1 rejects, 2 sets back to pending; any other status does nothing.
    void onApproveRejectDialog(int status, const QString& comment);
    /// Approved, Rejected and Pending, at the positions of their values.
    QList<ApproveRejectOption> getApproveRejectOptions() const;

    KelvaneItemPtr lastItem() const { return _item; }

private:
    friend class ApplicationScope;
    GlobalEditorPresenter() = default;

    void confirm(const QString& titleKey, const QString& messageKey, std::function<void()> next);
    void deleteItemConfirmed();
    void checkOutConfirmed();
    void discardCheckOutConfirmed();
    void checkOutSuccess(bool result);
    void checkInItem(const KelvaneItemPtr& item, const QString& comment, bool keepCheckOut);
    void onCheckInSucceed(bool result);
    void operationSucceeded();
    void showError(const DataManagerError& error);
    void dispatch(const Event& event);
    void busy();
    void ready();

    IDataManager* _dataManager = nullptr;
    QPointer<EventDispatcher> _bus;
    KelvaneItemPtr _item;
    EditorFunctions _functions;
};

} // namespace kelvane
