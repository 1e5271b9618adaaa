#include "ui/dialogs/CheckInDialog.h"

#include "presenters/editing/GlobalEditorPresenter.h"

namespace kelvane {

CheckInDialog::CheckInDialog(std::function<void()> closeCallBack, QObject* parent)
    : CancelSaveDialog(
        u"checkInDialog.title"_qs, u"cancel"_qs,
        [this] {
            if (_close)
                _close();
        },
        [this] {
            // The check-in goes on after the dialog has closed.
            const bool keep = _keepCheckOut;
            const QString comment = _comment;
            const auto close = _close;
            GlobalEditorPresenter::getInstance().onSaveCheckInDialog(keep, comment);
            if (close)
                close();
        },
        parent)
    , _close(std::move(closeCallBack))
{}

} // namespace kelvane
