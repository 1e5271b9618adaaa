import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Controls.impl
import Kelvane.Ui

// A row of the edit form's files: the row that adds one (its icon and label; a tap asks for the file's source), or
// a file with a select-to-delete image that turns and reveals its Delete button.
ItemDelegate {
    id: row

    property string label: ""
    property bool addRow: false
    property bool deleteShown: false

    signal addRequested
    signal removeRequested

    implicitHeight: Theme.rowHeight
    Accessible.name: label
    onClicked: {
        if (addRow)
            addRequested();
    }

    background: Rectangle {
        color: row.down && row.addRow ? Theme.selectedRow : Theme.surface
        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: Theme.lineWidth
            color: Theme.divider
        }
    }

    // Laid out by ids among its parts, so this contentItem is made with the control, not deferred.
    contentItem: Item { // qmllint disable deferred-property-id
        ToolButton {
            id: selectToDelete

            objectName: "selectToDelete"
            visible: !row.addRow
            anchors.verticalCenter: parent.verticalCenter
            width: Theme.touchTarget
            height: Theme.touchTarget
            Accessible.name: Texts.text("editOptions.Delete") + " " + row.label
            onClicked: row.deleteShown = !row.deleteShown
            contentItem: Image {
                source: Icons.picture("selectToDelete")
                sourceSize.width: 28
                sourceSize.height: 28
                fillMode: Image.PreserveAspectFit
                rotation: row.deleteShown ? -90 : 0
            }
            background: Item {}
        }

        IconImage {
            id: addIcon

            visible: row.addRow
            anchors.verticalCenter: parent.verticalCenter
            width: Theme.glyph
            height: Theme.glyph
            sourceSize.width: width
            sourceSize.height: height
            source: Icons.picture("add")
            color: Theme.accent
        }

        Label {
            anchors.verticalCenter: parent.verticalCenter
            anchors.left: row.addRow ? addIcon.right : selectToDelete.right
            anchors.leftMargin: Theme.spacing
            anchors.right: deleteButton.visible ? deleteButton.left : parent.right
            anchors.rightMargin: Theme.spacingSmall
            text: row.label
            textFormat: Text.PlainText
            elide: Text.ElideMiddle
            font.pixelSize: Theme.fontBody
            color: row.addRow ? Theme.accent : Theme.text
        }

        Button {
            id: deleteButton

            objectName: "deleteButton"
            visible: row.deleteShown
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            height: Theme.touchTarget
            text: Texts.text("editOptions.Delete")
            Accessible.name: text + " " + row.label
            onClicked: {
                row.deleteShown = false;
                row.removeRequested();
            }
        }
    }
}
