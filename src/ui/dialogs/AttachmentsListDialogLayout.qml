pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Kelvane.Ui

// The attachments of an item, one row each; a tap acts on the attachment and the list stays.
Rectangle {
    id: form

    required property AttachmentsListDialog view

    objectName: "attachmentsListDialog"
    color: Theme.surface

    NavigationList {
        id: list

        objectName: "attachmentsList"
        anchors.fill: parent
        accessibleName: form.view.title
        model: form.view.rows

        delegate: ItemDelegate {
            id: row

            required property var modelData
            required property int index

            objectName: "attachmentRow_" + index
            width: ListView.view.width
            height: Theme.rowHeight
            highlighted: list.selectedIndex === index
            text: modelData.label
            font.pixelSize: Theme.fontBody
            Accessible.name: text
            onClicked: {
                list.selectRow(index);
                form.view.rowTapped(index, row);
            }

            contentItem: Label {
                text: row.text
                font: row.font
                color: Theme.text
                textFormat: Text.PlainText
                elide: Text.ElideMiddle
                verticalAlignment: Text.AlignVCenter
            }

            background: Rectangle {
                color: row.highlighted ? Theme.selectedRow : row.down ? Theme.pressedControl : "transparent"

                Rectangle {
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    height: Theme.lineWidth
                    color: Theme.divider
                }
            }
        }
    }
}
