/*
 * Gives derived dialogs a Cancel and a Save action built from their callbacks, and a title from a
 * text key.
 */
#include "ui/dialogs/CancelSaveDialog.h"

#include "base/texts/LocaleResourceBundleLocator.h"

namespace kelvane {

CancelSaveDialog::CancelSaveDialog(QString titleKey, const QString& cancelName, std::function<void()> cancel,
                                   std::function<void()> save, QObject* parent)
    : ScreenView(parent)
    , _titleKey(std::move(titleKey))
    , _cancel(action(cancelName, u"cancelButton"_qs, {}, std::move(cancel)))
    , _save(action(u"save"_qs, u"saveButton"_qs, {}, std::move(save), true))
{}

QString CancelSaveDialog::title() const
{
    // Looked up on each call, since only the key is stored.
    return localized(_titleKey);
}

} // namespace kelvane
