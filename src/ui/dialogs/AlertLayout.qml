import QtQuick
import QtQuick.Controls.Basic
import Kelvane.Ui

// The body of an alert: its message, and a row of Cancel (when shown) and OK.
Item {
    id: body

    required property Alert view

    objectName: "alert"

    ScrollView {
        id: scroller

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: buttons.top
        anchors.bottomMargin: Theme.spacing
        contentWidth: availableWidth
        // A message longer than the alert shows its bar, so that the rest is not missed.
        ScrollBar.vertical.policy: contentHeight > availableHeight ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded

        Label {
            objectName: "alertMessage"
            width: parent.width
            text: body.view.message
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            font.pixelSize: Theme.fontBody
            color: Theme.text
        }
    }

    Row {
        id: buttons

        anchors.right: parent.right
        anchors.bottom: parent.bottom
        spacing: Theme.spacingSmall

        DialogButton {
            objectName: "alertCancel"
            visible: body.view.cancelVisible
            width: Math.max(96, implicitWidth)
            text: Texts.text("CANCEL")
            onClicked: body.view.cancel()
        }

        DialogButton {
            objectName: "alertOk"
            width: Math.max(96, implicitWidth)
            emphasised: true
            text: Texts.text("OK")
            onClicked: body.view.ok()
        }
    }
}
