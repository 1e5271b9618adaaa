#pragma once

#include "ui/navigation/IHasNavigationButton.h"
#include "ui/navigation/ScreenView.h"

#include <QPointer>

namespace kelvane {

/// One view on a navigator's stack: the wrapper around a screen or dialog. It decides what the top bar shows
/// (the view's title and controls, or its own back button or navigator button) and what the bottom bar shows.
class ViewEntry : public QObject, public IHasNavigationButton
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("pushed by a navigator")
    Q_PROPERTY(kelvane::ScreenView* view READ view CONSTANT)
    Q_PROPERTY(QString title READ title NOTIFY barsChanged)
    Q_PROPERTY(QVariantList navigationActions READ navigationActions NOTIFY barsChanged)
    Q_PROPERTY(QVariantList actionActions READ actionActions NOTIFY barsChanged)
    Q_PROPERTY(QVariantList bottomNavigation READ bottomNavigation NOTIFY barsChanged)
    Q_PROPERTY(QVariantList bottomTitle READ bottomTitle NOTIFY barsChanged)
    Q_PROPERTY(QVariantList bottomAction READ bottomAction NOTIFY barsChanged)
    Q_PROPERTY(bool bottomBarVisible READ bottomBarVisible NOTIFY barsChanged)

public:
    /// The wrappers: the phone's, the tablet's sites and lists wrappers, and its contents wrapper. The tablet's
    /// contents home is the one view that is not wrapped: it shows its own bar controls, and the bottom bar hides
    /// under it.
    enum class Kind { QVViewWrapper, HomeViewWrapper, KelvaneListsViewWrapper, ItemsViewWrapper, Unwrapped };

    /// `back` is the wrapper's own back button, or null.
    ViewEntry(Kind kind, ScreenView* view, BarAction* back);

    ScreenView* view() const { return _view; }
    QString title() const;
    /// The controls of the top bar's navigation area.
    QList<BarAction*> navigationBar() const;
    QVariantList navigationActions() const { return barActions(navigationBar()); }
    QVariantList actionActions() const;
    QVariantList bottomNavigation() const;
    QVariantList bottomTitle() const;
    QVariantList bottomAction() const;
    bool bottomBarVisible() const;
    /// The contents wrapper's navigator button, shown in portrait on the first screen above the home view.
    void setNavigationButton(BarAction* button) override;

    /// The back key: taps, on the next round of the event loop, every control of the navigation area named "back".
    void pressBack();

Q_SIGNALS:
    void barsChanged();

private:
    Kind _kind;
    QPointer<ScreenView> _view;
    QPointer<BarAction> _back;
    QPointer<BarAction> _navigationButton;
};

} // namespace kelvane
