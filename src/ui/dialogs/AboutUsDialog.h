#pragma once

#include "presenters/base/ViewContracts.h"
#include "presenters/settings/IAboutUsView.h"
#include "ui/navigation/ScreenView.h"

#include <QUrl>

namespace kelvane {

/// The about dialog: the version in the title, the logo, what the program does, and a button to the maker's web
/// site. Its one control closes it.
class AboutUsDialog : public kelvane::ScreenView, public IAboutUsView, public IContainedView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the main window")

public:
    explicit AboutUsDialog(QObject* parent = nullptr);

    /// The maker's web site, in the system's browser.
    Q_INVOKABLE void visitSiteTapped();

    // IAboutUsView
    void setCloseCallback(std::function<void()> close) override { _close = std::move(close); }

    // IContainedView and ScreenView
    bool isFullScreen() const override { return false; }
    QString containedTitle() const override { return title(); }
    QList<BarAction*> containedNavigationContent() const override { return {}; }
    QList<BarAction*> containedActionContent() const override { return {_closeButton}; }
    QString title() const override;
    bool declaresNavigationContent() const override { return true; }
    QList<BarAction*> actionContent() const override { return {_closeButton}; }

protected:
    QString layoutFile() const override { return u"dialogs/AboutUsDialogLayout.qml"_qs; }

private:
    std::function<void()> _close;
    BarAction* _closeButton;
};

} // namespace kelvane
