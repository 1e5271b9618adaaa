#pragma once

#include "ui/navigation/IHasNavigationButton.h"
#include "ui/navigation/ScreenView.h"

#include <QPointer>

namespace kelvane {

/// The first view of the tablet's contents pane: the product's name and a watermark. It is not wrapped, so the
/// bottom bar hides under it; in portrait it shows the navigator button.
class ContentHomeView : public kelvane::ScreenView, public kelvane::IHasNavigationButton
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the contents pane")

public:
    using ScreenView::ScreenView;

    void setNavigationButton(BarAction* button) override;

    QString title() const override { return u"Kelvane"_qs; }
    QList<BarAction*> navigationContent() const override;

protected:
    QString layoutFile() const override { return u"screens/ContentHomeViewLayout.qml"_qs; }

private:
    QPointer<BarAction> _navigationButton;
};

} // namespace kelvane
