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

        // One picture for a landscape stage, another for a portrait one.
        Image {
            readonly property bool landscape: screen.Window.width > screen.Window.height
            readonly property real side: Math.min(screen.width, screen.height) * (landscape ? 0.45 : 0.4)

            objectName: landscape ? "watermarkLandscape" : "watermarkPortrait"
            anchors.horizontalCenter: parent.horizontalCenter
            width: landscape ? side * 1.5 : side
            height: side
            source: Icons.picture(objectName)
            sourceSize.width: landscape ? 720 : 480
            sourceSize.height: 480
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
