import QtQuick
import QtQuick.Controls.Basic
import Kelvane.Ui

// The about dialog's body: the logo, the about text and the button to the web site, in a scrolling area.
Rectangle {
    id: about

    required property AboutUsDialog view

    objectName: "aboutUsDialog"
    color: Theme.surface

    Flickable {
        id: scroller

        anchors.fill: parent
        contentHeight: body.height + 2 * Theme.spacingLarge
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollIndicator.vertical: ScrollIndicator {}

        Column {
            id: body

            x: Theme.spacingLarge
            y: Theme.spacingLarge
            width: scroller.width - 2 * Theme.spacingLarge
            spacing: Theme.spacingLarge

            Image {
                objectName: "aboutLogo"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 96
                height: 96
                sourceSize.width: width
                sourceSize.height: height
                source: Icons.picture("logo")
                Accessible.role: Accessible.Graphic
                Accessible.name: "Kelvane"
            }

            Label {
                objectName: "aboutText"
                width: parent.width
                text: Texts.text("aboutUsText")
                font.pixelSize: Theme.fontBody
                color: Theme.text
                wrapMode: Text.Wrap
            }

            DialogButton {
                objectName: "visitSite"
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(parent.width, 320)
                text: Texts.text("aboutUs.visitSite")
                onClicked: about.view.visitSiteTapped()
            }
        }
    }
}
