#include "ui/dialogs/CheckInDialog.h"

#include "base/texts/LocaleResourceBundleLocator.h"
#include "presenters/editing/GlobalEditorPresenter.h"

namespace kelvane {

CheckInDialog::CheckInDialog(std::function<void()> closeCallBack, QObject* parent)
    : ScreenView(parent)
    , _close(std::move(closeCallBack))
{
    _cancel = action(u"cancel"_qs, u"cancelButton"_qs, {}, [this] {
        if (_close)
            _close();
    });
    _save = action(
        u"save"_qs, u"saveButton"_qs, {},
        [this] {
            // The check-in goes on after the dialog has closed.
            const bool keep = _keepCheckOut;
            const QString comment = _comment;
            const auto close = _close;
            GlobalEditorPresenter::getInstance().onSaveCheckInDialog(keep, comment);
            if (close)
                close();
        },
        true);
}

QString CheckInDialog::title() const
{
    return localized(u"checkInDialog.title"_qs);
}

} // namespace kelvane
