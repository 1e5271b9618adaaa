#pragma once

#include "shell/BackButtonManager.h"
#include "ui/windows/ClosedNetworkAccess.h"

#include <QQuickView>

#include <memory>

namespace kelvane {

class MainViewCommons;

/// What the device tells the program of its display: the stage in pixels and the screen's dots per inch.
struct DeviceDisplay
{
    int width = 360;
    int height = 640;
    double dotsPerInch = 160;
};

/// The program's window: it chooses the tablet or the phone window by the screen's diagonal, makes it with its
/// layout in a window of the stage's size, and starts it. A resize of the window is a rotation of the device.
class ProgramWindow
{
public:
    explicit ProgramWindow(const DeviceDisplay& display);
    ~ProgramWindow();
    Q_DISABLE_COPY_MOVE(ProgramWindow)

    /// Shows the window and runs the start-up: the password step or the sites screen.
    void start();

    QQuickView& view() { return *_view; }
    MainViewCommons& mainView() { return *_mainView; }
    BackButtonManager& backKeys() { return _backKeys; }
    bool isTablet() const { return _tablet; }

private:
    BackButtonManager _backKeys;
    ClosedNetworkAccess _network;
    bool _tablet;
    std::unique_ptr<MainViewCommons> _mainView;
    std::unique_ptr<QQuickView> _view;
};

} // namespace kelvane
