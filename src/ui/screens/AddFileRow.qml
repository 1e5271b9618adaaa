import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Controls.impl
import Kelvane.Ui

// The row of the edit form that adds a file: its icon and label. A tap asks for the file's source.
ItemDelegate {
    id: row

    property string label: ""

    signal addRequested

    implicitHeight: Theme.rowHeight
    Accessible.name: label
    onClicked: addRequested()

    background: Rectangle {
        color: row.down ? Theme.selectedRow : Theme.surface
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
        IconImage {
            id: addIcon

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
            anchors.left: addIcon.right
            anchors.leftMargin: Theme.spacing
            anchors.right: parent.right
            anchors.rightMargin: Theme.spacingSmall
            text: row.label
            textFormat: Text.PlainText
            elide: Text.ElideMiddle
            font.pixelSize: Theme.fontBody
            color: Theme.accent
        }
    }
}
