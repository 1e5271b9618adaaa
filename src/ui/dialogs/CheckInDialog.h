#pragma once

#include "presenters/editing/IItemOperationDialogs.h"
#include "ui/dialogs/CancelSaveDialog.h"

namespace kelvane {

/// The check-in of a document: a comment and whether the document stays checked out. Save hands both to the item
/// operations and closes; Cancel only closes.
class CheckInDialog : public kelvane::CancelSaveDialog, public ICheckInDialog
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the main window")
    Q_PROPERTY(bool keepCheckOut MEMBER _keepCheckOut NOTIFY valuesChanged)
    Q_PROPERTY(QString comment MEMBER _comment NOTIFY valuesChanged)

public:
    explicit CheckInDialog(std::function<void()> closeCallBack, QObject* parent = nullptr);

    // ICheckInDialog
    bool keepCheckOut() const override { return _keepCheckOut; }
    QString comment() const override { return _comment; }

Q_SIGNALS:
    void valuesChanged();

protected:
    QString layoutFile() const override { return u"dialogs/CheckInDialogLayout.qml"_qs; }

private:
    std::function<void()> _close;
    bool _keepCheckOut = false;
    QString _comment;
};

} // namespace kelvane
