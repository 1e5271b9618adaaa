/*
 * Shows attachments as labelled rows and maps a tapped position back to its full item for the
 * callback. A new list or title is announced to the layout by signal.
 */
#include "ui/dialogs/AttachmentsListDialog.h"

namespace kelvane {

AttachmentsListDialog::AttachmentsListDialog(std::function<void()> closeFunction, QObject* parent)
    : ScreenView(parent)
{
    _close = action(
        u"close"_qs, u"saveButton"_qs, {},
        [closeFunction = std::move(closeFunction)] {
            if (closeFunction)
                closeFunction();
        },
        true);
}

QVariantList AttachmentsListDialog::rows() const
{
    QVariantList shown;
    for (const SelectItem& row : _rows)
        shown.append(QVariantMap{{u"label"_qs, row.label}});
    return shown;
}

void AttachmentsListDialog::rowTapped(int index, QObject* row)
{
    // Ignores taps outside the current list, such as -1, and taps before a callback is set.
    if (index < 0 || index >= _rows.size() || !_clicked)
        return;
    _clicked(_rows.at(index), row);
}

void AttachmentsListDialog::setTitle(const QString& title)
{
    _title = title;
    Q_EMIT barsChanged();
}

void AttachmentsListDialog::setAttachments(const QList<SelectItem>& rows)
{
    _rows = rows;
    Q_EMIT valuesChanged();
}

} // namespace kelvane
