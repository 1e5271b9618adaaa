/*
 * Keeps the registered item operations and builds callbacks that ask for the approval and check-in
 * dialogs on a bus. The approval answer goes to whichever operations are registered when it
 * arrives, so registration may change while the dialog is open.
 */
#include "presenters/items/IItemOperations.h"

#include "presenters/base/AppEvent.h"

#include <QPointer>

namespace kelvane {

namespace {
// Not owned: nothing here deletes it.
IItemOperations* registered = nullptr;
}

ItemOperationCallbacks ItemOperationCallbacks::withDialogs(EventDispatcher& bus)
{
    ItemOperationCallbacks callbacks;
    // The callbacks may outlive the bus; the guard then reads null and they do nothing.
    const QPointer<EventDispatcher> guard(&bus);
    callbacks.showApproveRejectDialog = [guard](const KelvaneItemPtr& item) {
        if (!guard || !item)
            return;
        guard->dispatchEvent(
            AppEvent::showApproveRejectDialog(item->moderationStatus, item->moderationComments.value_or(QString()),
                                              [](int status, const QString& comment) {
                                                  // Looked up only now; with nothing registered the
                                                  // answer is dropped.
                                                  if (IItemOperations* current = IItemOperations::instance())
                                                      current->onApproveRejectDialog(status, comment);
                                              }));
    };
    callbacks.showCheckInDialog = [guard](const KelvaneItemPtr&) {
        if (guard)
            guard->dispatchEvent(AppEvent::showCheckInDialog());
    };
    return callbacks;
}

IItemOperations* IItemOperations::instance()
{
    return registered;
}

void IItemOperations::setInstance(IItemOperations* operations)
{
    registered = operations;
}

} // namespace kelvane
