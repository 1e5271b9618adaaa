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

        ViewNavigatorSkin {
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

    ViewNavigatorSkin {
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

    // The navigator pane with the size it has when docked in landscape, in a balloon that the tablet's pop-over
    // skin places at the contents pane's navigation control, shifted by 10 and 45.
    Item {
        id: navigatorPopOver

        readonly property int paneWidth: Math.trunc(Math.max(root.width, root.height) * 0.3)
        readonly property int paneHeight: Math.min(root.width, root.height)
        readonly property popOverPlacement placement: visible ? place() : PopOverSkin.place(Qt.rect(0, 0, 0, 0),
                                                                          Qt.size(0, 0), Qt.size(0, 0), "middle", "up", -1, 0, 0)

        function place() {
            const button = contents.topBarNavigation;
            const corner = button.mapToItem(root, 0, 0);
            return PopOverSkin.place(Qt.rect(corner.x, corner.y, button.width, button.height),
                                     Qt.size(root.width, root.height),
                                     Qt.size(paneWidth + 2 * PopOver.SIDE_MARGIN, paneHeight + 2 * PopOver.SIDE_MARGIN), "middle", "up",
                                     -1, 10, 45);
        }

        objectName: "navigatorPopOver"
        x: placement.x
        y: placement.y
        z: 41
        width: placement.width
        height: placement.height
        visible: root.window.navigationPopOverOpen && !root.landscape

        // Presses inside the balloon stay inside it.
        MouseArea {
            anchors.fill: parent
        }

        PopOverFrame {
            objectName: "navigatorPopOverFrame"
            anchors.fill: parent
            arrow: true
            finalY: navigatorPopOver.placement.finalY
            arrowBase: navigatorPopOver.placement.arrowBase
        }

        Item {
            id: popOverHolder

            anchors.fill: parent
            anchors.margins: PopOver.SIDE_MARGIN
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
