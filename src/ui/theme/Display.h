#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace kelvane {

/// The display's density class for the screens, and the sizes that follow it. The program sets the class from what
/// the platform reports before it shows a window; 160 is the reference. Bindings that should follow a later change
/// read `densityClass` themselves.
class Display : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int densityClass READ densityClass WRITE setDensityClass NOTIFY densityClassChanged)
    /// Whether the program runs as on a tablet; the pop-overs take their balloon look then.
    Q_PROPERTY(bool tablet READ tablet WRITE setTablet NOTIFY tabletChanged)

public:
    explicit Display(QObject* parent = nullptr);

    int densityClass() const { return _densityClass; }
    void setDensityClass(int densityClass);
    bool tablet() const { return _tablet; }
    void setTablet(bool tablet);

    /// n scaled from the reference density to the current class.
    Q_INVOKABLE double widthForCurrentDpi(double n) const;
    /// n, or one and a half times or twice n at the classes 240 and 320.
    Q_INVOKABLE int heightForDpi(int n) const;

Q_SIGNALS:
    void densityClassChanged();
    void tabletChanged();

private:
    int _densityClass = 160;
    bool _tablet = false;
};

} // namespace kelvane
