// kelvane-bench-floor-window: the floor of the start-up benchmark. The least a screen like the sites screen draws: a
// Qt Quick Controls window of the phone's size in the program's style with a tool bar and a list of five rows of
// text. It prints a line when its first frame is drawn and ends.

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>

#include <cstdio>

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    QQmlApplicationEngine engine;
    engine.loadData(
        "import QtQuick\nimport QtQuick.Controls.Basic\n"
        "ApplicationWindow {\n"
        "    width: 360; height: 640; visible: true\n"
        "    header: ToolBar { Label { anchors.centerIn: parent; text: 'Sites' } }\n"
        "    ListView {\n"
        "        anchors.fill: parent; model: 5\n"
        "        delegate: Label { width: ListView.view.width; height: 48; leftPadding: 16\n"
        "                          verticalAlignment: Text.AlignVCenter; text: 'Team site ' + (index + 1) }\n"
        "    }\n"
        "}");
    auto* window = engine.rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(engine.rootObjects().first());
    if (!window)
        return 1;
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [window] {
        std::puts("first frame");
        std::fflush(stdout);
        QObject::disconnect(window, &QQuickWindow::frameSwapped, window, nullptr);
        QMetaObject::invokeMethod(qGuiApp, &QGuiApplication::quit, Qt::QueuedConnection);
    });
    return QGuiApplication::exec();
}
