#pragma once

#include "presenters/base/ViewContracts.h"
#include "ui/navigation/ScreenView.h"

#include <functional>

namespace kelvane {

/// A dialog that is not full screen, with a title, Cancel on the left of its bar and Save on the right, the same
/// in a frame of the tablet and on the phone's navigator.
class CancelSaveDialog : public kelvane::ScreenView, public IContainedView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a base of dialogs")

public:
    /// `cancelName` is the name of the Cancel control: "back" lets the back key cancel.
    CancelSaveDialog(QString titleKey, const QString& cancelName, std::function<void()> cancel,
                     std::function<void()> save, QObject* parent);

    // IContainedView and ScreenView
    bool isFullScreen() const override { return false; }
    QString containedTitle() const override { return title(); }
    QList<BarAction*> containedNavigationContent() const override { return {_cancel}; }
    QList<BarAction*> containedActionContent() const override { return {_save}; }
    QString title() const override;
    QList<BarAction*> navigationContent() const override { return {_cancel}; }
    QList<BarAction*> actionContent() const override { return {_save}; }

protected:
    BarAction* saveAction() const { return _save; }

private:
    QString _titleKey;
    BarAction* _cancel;
    BarAction* _save;
};

} // namespace kelvane
