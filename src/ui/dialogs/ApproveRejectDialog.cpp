/*
 * Holds a moderation choice and comment while they are edited, and hands them to the answer
 * function on Save. The opening values are kept apart from the edited ones, and Save is enabled
 * only while a status is chosen. Options must be set before the item's status, which is looked up
 * among them.
 */
#include "ui/dialogs/ApproveRejectDialog.h"

#include "base/texts/LocaleResourceBundleLocator.h"

namespace kelvane {
namespace {

QVariantMap rowOf(const ApproveRejectOption& option)
{
    return {{u"label"_qs, option.label}, {u"value"_qs, option.value}};
}

} // namespace

ApproveRejectDialog::ApproveRejectDialog(QObject* parent)
    : CancelSaveDialog(
        u"approveRejectDialog.title"_qs, u"cancel"_qs,
        [this] {
            if (_close)
                _close();
        },
        [this] {
            if (!_chosen)
                return;
            // Everything needed is copied first, so the answer function may change or delete the
            // dialog before close runs.
            const auto answer = _callBack;
            const auto close = _close;
            const int status = *_chosen;
            const QString comment = _entered;
            if (answer)
                answer(status, comment);
            if (close)
                close();
        },
        parent)
{
    saveAction()->setEnabled(false);
}

void ApproveRejectDialog::setComment(const QString& comment)
{
    _comment = comment;
    _entered = comment;
    Q_EMIT valuesChanged();
}

void ApproveRejectDialog::setOptions(const QList<ApproveRejectOption>& options)
{
    _options = options;
    Q_EMIT valuesChanged();
}

void ApproveRejectDialog::setItemStatus(int status)
{
    _status = status;
    _chosen.reset();
    // The status is a position, while the choice holds the option's value: with values 10, 20 and
    // 30, status 1 chooses 20 and status 3 chooses nothing.
    if (status >= 0 && status < _options.size())
        _chosen = _options.at(status).value;
    saveAction()->setEnabled(_chosen.has_value());
    Q_EMIT valuesChanged();
}

QVariantList ApproveRejectDialog::optionRows() const
{
    QVariantList rows;
    for (const ApproveRejectOption& option : _options)
        rows.append(rowOf(option));
    return rows;
}

// At most one row, in the same shape as the options; empty without a match.
QVariantList ApproveRejectDialog::selection() const
{
    for (const ApproveRejectOption& option : _options) {
        if (_chosen && option.value == *_chosen)
            return {rowOf(option)};
    }
    return {};
}

void ApproveRejectDialog::setEnteredComment(const QString& text)
{
    // Stops a two-way binding from signalling its own value back.
    if (text == _entered)
        return;
    _entered = text;
    Q_EMIT valuesChanged();
}

void ApproveRejectDialog::statusChosen(const QVariantList& chosen)
{
    _chosen.reset();
    if (!chosen.isEmpty())
        _chosen = chosen.first().toMap().value(u"value"_qs).toInt();
    saveAction()->setEnabled(_chosen.has_value());
    Q_EMIT valuesChanged();
}

} // namespace kelvane
