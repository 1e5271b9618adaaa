/*
 * Builds the option menu of an item and carries out the chosen entry. `editPopupCallBack` stores
 * the item and the caller's functions, then acts at once or asks for confirmation first; the
 * confirmed step works on that stored state. Results from the data manager end in
 * `operationSucceeded`, in `showError` or in an alert. PREPARE and READY events on the bus raise
 * and lower the busy state around the longer operations. One shared instance serves its callers,
 * so a new choice replaces the stored one.
 */
#include "presenters/editing/GlobalEditorPresenter.h"

#include "base/ApplicationScope.h"
#include "base/async/Callback.h"
#include "base/texts/LocaleResourceBundleLocator.h"
#include "domain/enums/EditOptionEnum.h"
#include "presenters/base/AppEvent.h"
#include "presenters/base/PresenterEvent.h"
#include "presenters/editing/OfflineWrite.h"

namespace kelvane {

// Called without arguments it just fetches the instance. A data manager and a bus are taken over
// only as a pair, and only while no live bus is held; otherwise the arguments are ignored.
GlobalEditorPresenter& GlobalEditorPresenter::getInstance(IDataManager* dataManager, EventDispatcher* bus)
{
    auto& presenter = ApplicationScope::current().instance<GlobalEditorPresenter>();
    // The data manager and the bus belong to the controller: once its bus is gone, so is its data manager.
    if (dataManager && bus && !presenter._bus) {
        presenter._dataManager = dataManager;
        presenter._bus = bus;
    }
    return presenter;
}

// The order of the `add` calls is the order of the menu. A null item gets at most the show entry,
// and on the item screen, which already shows the item, an empty list.
QList<DialogOption> GlobalEditorPresenter::getEditOptionsForItem(const KelvaneItemPtr& item, bool fromItemScreen) const
{
    QList<DialogOption> options;
    const auto add = [&](const char16_t* key, const QString& value) {
        options.append({localized(QString::fromUtf16(key)), value});
    };
    if (!fromItemScreen)
        add(u"editOptions.ShowItem", EditOptionEnum::SHOW);
    if (!item)
        return options;
    add(u"editOptions.Edit", EditOptionEnum::EDIT);

    const KelvaneListPtr list = item->list();
    // Check-out entries need a file in a library, not a folder, with a document address. Status 0
    // offers check-out; any other status offers check-in and discard instead.
    const bool document = !item->isFolder && list && list->isLibrary() && item->getDocumentUrl().has_value();
    if (document && item->checkOutStatus == 0) {
        add(u"editOptions.CheckOut", EditOptionEnum::CHECKOUT);
    } else if (document) {
        add(u"editOptions.CheckIn", EditOptionEnum::CHECKIN);
        add(u"editOptions.DiscardCheckOut", EditOptionEnum::DISCARD_CHECKOUT);
    }
    // An item without an ID can't be approved or rejected, even if its list is moderated.
    if (list && list->enableModeration && item->ID)
        add(u"editOptions.ApproveReject", EditOptionEnum::APPROVE_REJECT);
    add(u"editOptions.Delete", EditOptionEnum::DELETE);
    return options;
}

void GlobalEditorPresenter::editPopupCallBack(const DialogOption& option, const KelvaneItemPtr& item,
                                              const EditorFunctions& functions)
{
    // Kept because the answers to confirmations and dialogs arrive after this call has returned,
    // when the `functions` reference may no longer be valid.
    _item = item;
    _functions = functions;

    const QString& value = option.value;
    if (value == EditOptionEnum::EDIT) {
        // The item screen switches its own form to editing; from any other screen an event asks
        // for the edit form.
        if (functions.actualView != EditorFunctions::SHOW_ITEM)
            dispatch(AppEvent::editItemSelected(item, functions.folder));
        else if (functions.toogleEditView)
            functions.toogleEditView();
    } else if (value == EditOptionEnum::SHOW) {
        dispatch(AppEvent::showItem(item));
    } else if (value == EditOptionEnum::DELETE) {
        confirm(u"confimDeleteItem.title"_qs, u"confimDeleteItem.description"_qs, [this] { deleteItemConfirmed(); });
    } else if (value == EditOptionEnum::CHECKOUT) {
        confirm(u"confimCheckOut.title"_qs, u"confimCheckOut.description"_qs, [this] { checkOutConfirmed(); });
    } else if (value == EditOptionEnum::CHECKIN) {
        // Confirming only opens the check-in dialog. The check-in itself starts in
        // `onSaveCheckInDialog`, once the comment is known.
        confirm(u"confimCheckIn.title"_qs, u"confimCheckIn.description"_qs, [this, item] {
            if (_functions.showCheckInDialog)
                _functions.showCheckInDialog(item);
        });
    } else if (value == EditOptionEnum::DISCARD_CHECKOUT) {
        confirm(u"confimDiscardCheckOut.title"_qs, u"confimDiscardCheckOut.description"_qs,
                [this] { discardCheckOutConfirmed(); });
    } else if (value == EditOptionEnum::APPROVE_REJECT) {
        if (functions.showApproveRejectDialog)
            functions.showApproveRejectDialog(item);
    }
}

// `next` runs only if the user accepts; on cancel nothing is sent to the data manager.
void GlobalEditorPresenter::confirm(const QString& titleKey, const QString& messageKey, std::function<void()> next)
{
    dispatch(AppEvent::okCancelAlert(localized(titleKey), localized(messageKey), ownedBy(this, std::move(next))));
}

// Sends the deletion out as an event together with its success step, instead of calling
// `deleteItem` directly.
void GlobalEditorPresenter::deleteItemConfirmed()
{
    busy();
    dispatch(AppEvent::deleteItem(_item, [this] { operationSucceeded(); }));
}

// `success` runs both when the deletion was carried out and when it was only queued; in the queued
// case an alert tells the user first. On failure `showError` runs and `success` doesn't.
void GlobalEditorPresenter::deleteItem(const KelvaneItemPtr& item, std::function<void()> success)
{
    if (!_dataManager || !_bus || !item)
        return;
    // The deletion is wrapped in a function so that `writeOrQueue` can decide whether to run it
    // and supply the callbacks and context.
    const ItemWrite write = [this, item](Callback<> done, ErrorCallback error, DataManagerContextPtr context) {
        _dataManager->deleteItem(item, std::move(done), std::move(error), std::move(context));
    };
    writeOrQueue(
        this, item->list(), write,
        [this, success = std::move(success)](bool queued) {
            if (queued) {
                const auto [title, message] = queuedChangeAlert();
                dispatch(AppEvent::urgentAlert(title, message));
            }
            success();
        },
        [this](const DataManagerError& error) { showError(error); });
}

void GlobalEditorPresenter::checkOutConfirmed()
{
    if (!_dataManager || !_item)
        return;
    // Raised only after the checks above, because an early return would leave nothing to lower it
    // again.
    busy();
    _dataManager->checkOut(_item, ownedBy(this, &GlobalEditorPresenter::checkOutSuccess),
                           ownedBy(this, &GlobalEditorPresenter::showError));
}

void GlobalEditorPresenter::discardCheckOutConfirmed()
{
    if (!_dataManager || !_item)
        return;
    busy();
    _dataManager->undoCheckOut(_item, ownedBy(this, &GlobalEditorPresenter::checkOutSuccess),
                               ownedBy(this, &GlobalEditorPresenter::showError));
}

// Shared by check-out and its undo. A false result is a refusal, not an error, so the busy state
// is lowered here before the alert.
void GlobalEditorPresenter::checkOutSuccess(bool result)
{
    if (result) {
        operationSucceeded();
        return;
    }
    ready();
    dispatch(AppEvent::urgentAlert(localized(u"checkOut.error.title"_qs), localized(u"checkOut.error.descripcion"_qs)));
}

void GlobalEditorPresenter::onSaveCheckInDialog(bool keepCheckOut, const QString& comment)
{
    if (_item)
        checkInItem(_item, comment, keepCheckOut);
}

// Checks the document in and, with `keepCheckOut`, checks it out again afterwards. The second
// request waits for the first one's success, as both act on the same document.
void GlobalEditorPresenter::checkInItem(const KelvaneItemPtr& item, const QString& comment, bool keepCheckOut)
{
    if (!_dataManager)
        return;
    auto completion = ownedBy(this, &GlobalEditorPresenter::onCheckInSucceed);
    auto failure = ownedBy(this, &GlobalEditorPresenter::showError);
    if (!keepCheckOut) {
        _dataManager->checkIn(item, comment, completion, failure);
        return;
    }
    // A refused check-in ends with its own alert: checking the document out again would report that instead.
    _dataManager->checkIn(item, comment,
                          ownedBy(this,
                                  [this, item, completion, failure](bool checkedIn) mutable {
                                      // The data manager is tested again because this runs later,
                                      // when it may have gone. Either way the chain ends in
                                      // `completion`, so the user gets an answer.
                                      if (!checkedIn || !_dataManager) {
                                          completion(false);
                                          return;
                                      }
                                      _dataManager->checkOut(item, completion, failure);
                                  }),
                          failure);
}

void GlobalEditorPresenter::onCheckInSucceed(bool result)
{
    if (result) {
        operationSucceeded();
        return;
    }
    dispatch(AppEvent::urgentAlert(localized(u"checkIn.error.title"_qs), localized(u"checkIn.error.descripcion"_qs)));
}

void GlobalEditorPresenter::onApproveRejectDialog(int status, const QString& comment)
{
    if (!_dataManager || !_item)
        return;
    auto success = ownedBy(this, &GlobalEditorPresenter::operationSucceeded);
    auto failure = ownedBy(this, &GlobalEditorPresenter::showError);
    // The numbers are those handed out by `getApproveRejectOptions`: 0 approves, 1 rejects, 2 sets
    // back to pending. Both places must change together; any other number sends no request.
    switch (status) {
    case 0:
        _dataManager->approveItem(_item, comment, success, failure);
        break;
    case 1:
        _dataManager->rejectItem(_item, comment, success, failure);
        break;
    case 2:
        _dataManager->pendingItem(_item, comment, success, failure);
        break;
    default:
        break;
    }
}

QList<ApproveRejectOption> GlobalEditorPresenter::getApproveRejectOptions() const
{
    return {{localized(u"approveRejectDialog.options.Approved"_qs), 0},
            {localized(u"approveRejectDialog.options.Rejected"_qs), 1},
            {localized(u"approveRejectDialog.options.Pending"_qs), 2}};
}

// The caller's function is expected to lower the busy state itself; READY is sent from here only
// when there is none.
void GlobalEditorPresenter::operationSucceeded()
{
    // The record of the choice that is current now, which a later choice may have replaced.
    if (_functions.onOperationSucceed)
        _functions.onOperationSucceed();
    else
        ready();
}

// Lowers the busy state before the alert goes out. The error is copied into a shared object
// because the event takes a pointer and the reference may not outlast this call.
void GlobalEditorPresenter::showError(const DataManagerError& error)
{
    ready();
    dispatch(AppEvent::dataManagerRequestFailed(std::make_shared<DataManagerError>(error)));
}

void GlobalEditorPresenter::busy()
{
    dispatch(PresenterEvent(PresenterEvent::PREPARE));
}

void GlobalEditorPresenter::ready()
{
    dispatch(PresenterEvent(PresenterEvent::READY));
}

// Drops the event silently once the bus is gone, so callers needn't check it.
void GlobalEditorPresenter::dispatch(const Event& event)
{
    if (_bus)
        _bus->dispatchEvent(event);
}

} // namespace kelvane
