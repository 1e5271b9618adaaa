import QtQuick
import Kelvane.Ui

// The phone window: its one view stack, the synchronisation notice above the bottom bar, the busy overlay and the
// dialog frames over everything.
Rectangle {
    id: root

    required property SmartPhoneMainView window

    objectName: "smartPhoneMainView"
    color: Theme.window
    focus: true

    onWidthChanged: window.stageResized(width, height)
    onHeightChanged: window.stageResized(width, height)
    Component.onCompleted: window.stageResized(width, height)

    ViewNavigatorSkin {
        id: stack

        objectName: "phoneNavigator"
        anchors.fill: parent
        navigator: root.window.viewNavigator
    }

    SynchronizingNotificator {
        visible: root.window.syncNotification && !root.window.showingDialog && stack.bottomBarHeight > 0
        y: root.height - (implicitHeight + stack.bottomBarHeight) - Theme.spacingSmall
        z: 5
    }

    LoadingGlass {
        visible: root.window.loading
        z: 50
    }

    ModalLayer {
        window: root.window
    }
}
