import QtQuick
import QtQuick.Controls.Basic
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
    // button closes it too and the next tap opens it again.
    MouseArea {
        objectName: "navigatorPopOverDismiss"
        anchors.fill: parent
        z: 40
        visible: navigatorPopOver.visible
        onPressed: root.window.navigationPopOverDismissed()
    }

    Popup {
        id: navigatorPopOver

        objectName: "navigatorPopOver"
        parent: root
        x: Theme.spacingSmall
        y: Theme.barHeight + Theme.spacingSmall
        width: Math.min(420, root.width * 0.6)
        height: root.height - y - Theme.spacingHuge
        padding: 0
        modal: false
        closePolicy: Popup.NoAutoClose
        visible: root.window.navigationPopOverOpen && !root.landscape

        background: Rectangle {
            radius: Theme.radiusLarge
            color: Theme.surface
            border.color: Theme.divider
        }

        contentItem: Item {
            id: popOverHolder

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
