#pragma once

#include "presenters/base/BarAction.h"

#include <QObject>
#include <QUrl>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace kelvane {

/// A bar list as QML reads it.
QVariantList barActions(const QList<BarAction*>& actions);

/// The base of every screen and dialog view: what it offers its wrapper's bars and the layout that draws it. A view
/// announces a change of any bar list with `barsChanged`, the "buttons changed" of the wrappers.
class ScreenView : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the main window's factories")
    Q_PROPERTY(QString title READ title NOTIFY barsChanged)
    Q_PROPERTY(QUrl layoutUrl READ layoutUrl CONSTANT)
    // The bar lists reach QML as lists of BarAction objects; Qt 6.4's QML tooling knows no QList<QObject*>.
    Q_PROPERTY(QVariantList navigationActions READ navigationActions NOTIFY barsChanged)
    Q_PROPERTY(QVariantList actionActions READ actionActions NOTIFY barsChanged)

public:
    explicit ScreenView(QObject* parent = nullptr);

    virtual QString title() const { return {}; }
    /// Whether the view has a title, or navigation controls, of its own; a wrapper shows its own otherwise.
    virtual bool declaresTitle() const { return true; }
    virtual bool declaresNavigationContent() const { return true; }
    virtual QList<BarAction*> navigationContent() const { return {}; }
    virtual QList<BarAction*> actionContent() const { return {}; }
    /// Whether the view's own back control stays in the bar where a wrapper would show its shared one: an edit form
    /// keeps its Cancel, so that neither a tap nor the back key leaves it past what it says.
    virtual bool keepBackButton() const { return false; }

    QVariantList navigationActions() const { return barActions(navigationContent()); }
    QVariantList actionActions() const { return barActions(actionContent()); }

    /// The `<Name>Layout.qml` that draws this view; it takes the view as its required property `view`.
    QUrl layoutUrl() const;

Q_SIGNALS:
    void barsChanged();

protected:
    /// The layout's file below the module, such as "screens/HomeViewLayout.qml".
    virtual QString layoutFile() const = 0;
    BarAction* action(const QString& name, const QString& textKey, const QString& icon, std::function<void()> trigger,
                      bool emphasised = false);
};

} // namespace kelvane
