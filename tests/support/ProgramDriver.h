#pragma once

#include "domain/records/KelvaneList.h"
#include "server/StandinServer.h"
#include "support/TestScope.h"
#include "ui/windows/ProgramWindow.h"

#include <QQuickItem>
#include <QStringList>

#include <memory>

namespace kelvane {

class MainViewCommons;

/// A device that a journey runs on, by the name that its test carries.
struct JourneyDevice
{
    const char* name;
    DeviceDisplay display;
};

/// Drives the real program's window, offscreen, on a fresh folder, with the stand-in server holding the demo
/// site: it finds controls by objectName, taps, types, presses back and rotates, and collects every warning
/// that Qt or the layouts print.
class ProgramDriver
{
public:
    static inline const QString anna = QStringLiteral("anna");
    static inline const QString annasPassword = QStringLiteral("Kelvane-Demo-1");
    /// The program's own password that the journeys set at a first start.

    explicit ProgramDriver(DeviceDisplay display);
    ~ProgramDriver();

    /// Starts the program, or starts it again on the same folder after `quit`.
    void start();
    /// Ends the program with its singletons; the folder stays.
    void quit();
    /// Answers the password dialog of a start on a protected store, up to the sites screen.
    [[nodiscard]] bool unlock(const QString& password);
    /// Keeps the list in the background on its default view, as its settings dialog saves it.
    [[nodiscard]] bool keepInTheBackground(const KelvaneListPtr& list);

    standin::StandinServer& server() { return *_server; }
    /// The address of the demo's team site.
    QString teamSiteUrl() const;
    ManualClock& clock() { return _scope.clock(); }
    /// The program's storage folder, which is made by the first start.
    QString storagePath() const { return _scope.path(QStringLiteral("storage")); }
    MainViewCommons& mainView();
    QQuickWindow& window();

    /// The visible control of that name drawn last, so the one on top; null when there is none.
    QQuickItem* find(const QString& objectName);
    /// Waits until the control is there and no transition or busy overlay is in the way.
    [[nodiscard]] QQuickItem* waitFor(const QString& objectName);
    [[nodiscard]] bool waitGone(const QString& objectName);
    /// Waits for the control, then taps its centre; a second later the lists let go of the highlight.
    [[nodiscard]] bool tap(const QString& objectName);
    /// Taps the input and types the text into it, replacing what it held.
    [[nodiscard]] bool type(const QString& objectName, const QString& text);
    /// The back key: Escape on a desktop.
    void back();
    /// Turns the device: the window's width and height change places.
    void rotate();
    // The same, at once: during a load or a transition, without waiting for the screens to stand still.
    [[nodiscard]] bool tapNow(const QString& objectName);
    void backNow();
    void rotateNow();
    /// Waits until the busy overlay is gone and the screens stand still.
    [[nodiscard]] bool settle();
    /// Saves a picture of the window to $KELVANE_UI_SHOTS/<name>.png when that is set.
    QImage shoot(const QString& name);

    /// Waits for a button showing the text, then taps the one on top.
    [[nodiscard]] bool tapText(const QString& text);
    /// The run's folders: "storage" and "documents" below it.
    TestScope& scope() { return _scope; }

    /// The texts of the labels under a control, in the order drawn.
    QStringList texts(const QString& objectName);
    /// Waits until a label under the control shows the text, as a person waits for a caption to change.
    [[nodiscard]] bool waitForText(const QString& objectName, const QString& text);
    const QStringList& warnings() const { return _warnings; }

private:
    bool moving() const;
    /// Taps the item's centre; a second later the lists let go of the highlight.
    void click(QQuickItem* item);

    DeviceDisplay _display;
    TestScope _scope;
    std::unique_ptr<standin::StandinServer> _server;
    std::unique_ptr<ProgramWindow> _program;
    QStringList _warnings;
};

} // namespace kelvane
