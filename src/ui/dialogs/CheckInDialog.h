#pragma once

#include "presenters/base/ViewContracts.h"
#include "presenters/editing/IItemOperationDialogs.h"
#include "ui/navigation/ScreenView.h"

namespace kelvane {

/// The check-in of a document: a comment and whether the document stays checked out. Save hands both to the item
/// operations and closes; Cancel only closes.
class CheckInDialog : public kelvane::ScreenView, public ICheckInDialog, public IContainedView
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

    // IContainedView and ScreenView
    bool isFullScreen() const override { return false; }
    QString containedTitle() const override { return title(); }
    QList<BarAction*> containedNavigationContent() const override { return {_cancel}; }
    QList<BarAction*> containedActionContent() const override { return {_save}; }
    QString title() const override;
    QList<BarAction*> navigationContent() const override { return {_cancel}; }
    QList<BarAction*> actionContent() const override { return {_save}; }

Q_SIGNALS:
    void valuesChanged();

protected:
    QString layoutFile() const override { return u"dialogs/CheckInDialogLayout.qml"_qs; }

private:
    std::function<void()> _close;
    bool _keepCheckOut = false;
    QString _comment;
    BarAction* _cancel;
    BarAction* _save;
};

} // namespace kelvane
