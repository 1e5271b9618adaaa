import QtQuick
import Kelvane.Ui

// The tablet window: in landscape the navigator pane docked at the left and the contents pane in the other 70 %;
// in portrait the contents pane alone, with the navigator pane in a pop-over under the navigator button.
Rectangle {
    id: root

    required property TabletMainView window
    readonly property bool landscape: window.landscape

    objectName: "tabletMainView"
    color: Theme.window
    focus: true

    onWidthChanged: window.stageResized(width, height)
    onHeightChanged: window.stageResized(width, height)
    Component.onCompleted: window.stageResized(width, height)

    Item {
        id: dock

        objectName: "navigatorDock"
        x: 0
        width: root.landscape ? Math.round(root.width * 0.3) : 0
        height: root.height
        visible: root.landscape
    }

    // The navigator pane: in the dock, or in the pop-over.
    Item {
        id: navigatorPane

        objectName: "navigatorPane"
        parent: root.landscape ? dock : popOverHolder
        anchors.fill: parent
        visible: root.window.laidOut

        ViewNavigatorLayout {
            id: navigatorStack

            objectName: "navigatorStack"
            anchors.fill: parent
            navigator: root.window.navigatorPane.viewNavigator
        }

        SynchronizingNotificator {
            visible: root.window.syncNotification
            y: navigatorPane.height - (implicitHeight + navigatorStack.bottomBarHeight) - Theme.spacingSmall
            z: 5
        }

        Rectangle {
            objectName: "separationLine"
            visible: root.landscape
            x: parent.width - 1
            width: 1
            height: parent.height
            color: Theme.divider
            z: 6
        }
    }

    ViewNavigatorLayout {
        id: contents

        objectName: "contentsStack"
        x: dock.width
        width: root.width - dock.width
        height: root.height
        navigator: root.window.contentsPane.viewNavigator
    }

    // A press anywhere outside the pop-over closes it and goes no further, so that a press on the navigator
    // button closes it too and the next tap opens it again. The pop-over lies under the busy overlay and the dialog
    // frames: a load covers it like every screen, and a dialog opened from it comes on top.
    MouseArea {
        objectName: "navigatorPopOverDismiss"
        anchors.fill: parent
        z: 40
        visible: navigatorPopOver.visible
        onPressed: root.window.navigationPopOverDismissed()

        Rectangle {
            anchors.fill: parent
            color: Theme.dropLine
        }
    }

    Item {
        id: navigatorPopOver

        objectName: "navigatorPopOver"
        x: Theme.spacingSmall
        y: Theme.barHeight + Theme.spacingSmall
        z: 41
        width: Math.min(420, root.width * 0.6)
        height: root.height - y - Theme.spacingHuge
        visible: root.window.navigationPopOverOpen && !root.landscape

        // Presses inside the balloon stay inside it.
        MouseArea {
            anchors.fill: parent
        }

        Rectangle {
            objectName: "navigatorPopOverFrame"
            anchors.fill: parent
            anchors.margins: -1
            radius: Theme.radiusLarge
            color: Theme.surface
            border.color: Theme.border
        }

        // The arrow points up at the navigator button; its lower half is hidden in the frame.
        Rectangle {
            x: Theme.spacingLarge + 2
            y: -width / 2
            width: 16
            height: 16
            rotation: 45
            color: Theme.surface
            border.color: Theme.border
        }

        Rectangle {
            x: Theme.spacingLarge - 2
            y: 0
            width: 24
            height: 13
            color: Theme.surface
        }

        Item {
            id: popOverHolder

            anchors.fill: parent
            anchors.margins: 1
            anchors.topMargin: Theme.spacingSmall
            anchors.bottomMargin: Theme.radius
            clip: true
        }
    }

    LoadingGlass {
        visible: root.window.loading
        z: 50
    }

    ModalLayer {
        window: root.window
    }
}
