import QtQuick
import QtQuick.Controls.Basic
import Kelvane.Ui

// The first view of the tablet's contents pane: the product's name over a watermark.
Rectangle {
    id: screen

    required property ContentHomeView view

    objectName: "contentHomeView"
    color: Theme.window

    Column {
        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * Theme.spacingHuge, 420)
        spacing: Theme.spacingLarge

        Image {
            objectName: "watermark"
            anchors.horizontalCenter: parent.horizontalCenter
            readonly property real side: Math.min(screen.width, screen.height) * (screen.width > screen.height ? 0.45 : 0.4)
            width: side
            height: side
            source: Icons.picture("watermark")
            sourceSize: Qt.size(480, 480)
            fillMode: Image.PreserveAspectFit
            opacity: 0.9
        }

        Label {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: "Kelvane"
            font.pixelSize: Theme.fontHeadline
            font.weight: Font.DemiBold
            color: Theme.text
        }

        Label {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: Texts.text("contentHome.hint")
            font.pixelSize: Theme.fontBody
            color: Theme.textSecondary
        }
    }
}
