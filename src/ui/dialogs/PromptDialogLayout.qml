import QtQuick
import QtQuick.Controls.Basic
import Kelvane.Ui

// The body of a prompt: its description, one input (masked on request), OK and Cancel.
Item {
    id: body

    required property PromptDialog view

    objectName: "promptDialog"

    Label {
        id: description

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        text: body.view.descriptionText
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        font.pixelSize: Theme.fontBody
        color: Theme.text
    }

    TextField {
        id: input

        objectName: "promptInput"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: description.bottom
        anchors.topMargin: Theme.spacing
        implicitHeight: Theme.touchTarget
        text: body.view.defaultText
        echoMode: body.view.displayAsPassword ? TextInput.Password : TextInput.Normal
        focus: true
        Accessible.name: description.text
        onAccepted: body.view.ok(text)
    }

    Row {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        spacing: Theme.spacingSmall

        DialogButton {
            objectName: "promptCancel"
            width: Math.max(96, implicitWidth)
            text: Texts.text("CANCEL")
            onClicked: body.view.cancel()
        }

        DialogButton {
            objectName: "promptOk"
            width: Math.max(96, implicitWidth)
            emphasised: true
            text: Texts.text("OK")
            onClicked: body.view.ok(input.text)
        }
    }
}
