#pragma once

#include "presenters/base/ChoiceRecords.h"
#include "presenters/editing/IItemOperationDialogs.h"
#include "ui/dialogs/CancelSaveDialog.h"

#include <QVariantList>

namespace kelvane {

/// The moderation decision: a status out of the options and a comment, opened with the item's own. Save hands the
/// chosen status and the comment to the answer function and closes; it waits until a status is chosen.
class ApproveRejectDialog : public kelvane::CancelSaveDialog, public IApproveRejectDialog
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the main window")
    Q_PROPERTY(QVariantList options READ optionRows NOTIFY valuesChanged)
    Q_PROPERTY(QVariantList selection READ selection NOTIFY valuesChanged)
    Q_PROPERTY(QString comment READ enteredComment WRITE setEnteredComment NOTIFY valuesChanged)

public:
    explicit ApproveRejectDialog(QObject* parent = nullptr);

    // Set by the window's factory, in this order.
    void setCloseCallBack(std::function<void()> close) { _close = std::move(close); }
    void setCallBack(std::function<void(int, const QString&)> callBack) { _callBack = std::move(callBack); }
    void setComment(const QString& comment);
    void setOptions(const QList<ApproveRejectOption>& options);
    /// Chooses the option at that position; a status that is none of theirs leaves the choice empty.
    void setItemStatus(int status);

    QVariantList optionRows() const;
    QVariantList selection() const;
    QString enteredComment() const { return _entered; }
    void setEnteredComment(const QString& text);
    std::optional<int> chosenStatus() const { return _chosen; }

    /// The drop-down's choice, as the list reported it.
    Q_INVOKABLE void statusChosen(const QVariantList& chosen);

    // IApproveRejectDialog: what the dialog was opened with.
    int itemStatus() const override { return _status; }
    QString comment() const override { return _comment; }

Q_SIGNALS:
    void valuesChanged();

protected:
    QString layoutFile() const override { return u"dialogs/ApproveRejectDialogLayout.qml"_qs; }

private:
    std::function<void()> _close;
    std::function<void(int, const QString&)> _callBack;
    QList<ApproveRejectOption> _options;
    int _status = 0;
    QString _comment;
    QString _entered;
    std::optional<int> _chosen;
};

} // namespace kelvane
