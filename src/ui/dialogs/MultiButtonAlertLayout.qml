pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Kelvane.Ui

// The body of a multi-button alert: its message and one row of the Cancel button and one button per label.
Item {
    id: body

    required property MultiButtonAlert view

    objectName: "multiButtonAlert"

    Label {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: row.top
        text: body.view.message
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        font.pixelSize: Theme.fontBody
        color: Theme.text
    }

    RowLayout {
        id: row

        readonly property int count: body.view.labelButtons.length

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        spacing: Theme.spacingSmall

        DialogButton {
            objectName: "multiButtonCancel"
            Layout.fillWidth: true
            Layout.preferredWidth: 100 / Math.max(1, row.count) + 1
            text: body.view.cancelButtonText
            wrapText: true
            Accessible.name: text !== "" ? text : Texts.text("CANCEL")
            onClicked: body.view.cancel()
        }

        Repeater {
            model: body.view.labelButtons

            delegate: DialogButton {
                required property string modelData
                objectName: "multiButton_" + modelData
                Layout.fillWidth: true
                Layout.preferredWidth: 100 / Math.max(1, row.count) - 1
                emphasised: true
                wrapText: true
                text: modelData
                onClicked: body.view.choose(modelData)
            }
        }
    }
}
