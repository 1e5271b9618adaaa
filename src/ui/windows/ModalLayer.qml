import QtQuick
import Kelvane.Ui

// The layer over the whole window that holds the dialog frames, newest on top.
Item {
    id: layer

    required property MainViewCommons window

    objectName: "modalLayer"
    anchors.fill: parent
    z: 100

    Component {
        id: frameComponent

        ModalView {}
    }

    Connections {
        target: layer.window

        function onFrameOpened(frame) {
            frameComponent.createObject(layer, {"frame": frame});
        }
    }
}
