import QtQuick
import QtQuick.Controls.Basic
import Kelvane.Ui

// The busy overlay: covers its parent wholly while a presenter works, so that touches stop here. The picture and the
// indicator are made the first time it shows and stay centred whatever the size.
Item {
    id: glass

    objectName: "loadingGlass"
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0

    Accessible.role: Accessible.Animation
    Accessible.name: "Busy"

    property bool initialised: false

    Component.onCompleted: if (visible) initialised = true
    onVisibleChanged: if (visible) initialised = true

    Rectangle {
        objectName: "loadingCover"
        anchors.fill: parent
        color: Theme.busyCover
    }

    MouseArea {
        objectName: "loadingTouchStop"
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        hoverEnabled: true
        preventStealing: true
        onWheel: wheel => wheel.accepted = true
    }

    Loader {
        objectName: "loadingPicture"
        active: glass.initialised
        x: glass.width / 2 - width / 2
        y: glass.height / 2 - height / 2
        sourceComponent: Image {
            width: 96
            height: 96
            source: Icons.activityBackround
            cache: false
            smooth: true
        }
    }

    Loader {
        objectName: "loadingIndicator"
        active: glass.initialised
        x: glass.width / 2 - width / 2
        y: glass.height / 2 - height / 2
        sourceComponent: BusyIndicator {
            objectName: "activityIndicator"
            running: visible
            padding: 0
            implicitWidth: 56
            implicitHeight: 56
            palette.dark: "#FFFFFF"
            Accessible.name: "Busy"

            // The white glow about the ring: a picture, not a shader effect, so that every renderer draws it.
            Image {
                objectName: "activityGlow"
                z: -1
                anchors.centerIn: parent
                width: 72
                height: 72
                source: Icons.busyGlow
            }
        }
    }
}
