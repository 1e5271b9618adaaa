import QtQuick
import QtQuick.Controls.Basic
import Kelvane.Ui

// A row of the pop-over list: its label, and near the right edge the tick that alone shows the row chosen. "hovered"
// lights the whole row. Header rows and the paging row are drawn by the same renderer in their own looks.
ItemDelegate {
    id: row

    // In pixels: the height of a row whenever the list gives it none, which every row counts in the list's height,
    // and the tick's width.
    enum Layout { DEFAULT_HEIGHT = 55, IMG_WIDTH = 30 }

    // {label, value, icon, isHeader} or the paging row {label, isMore}.
    property var rowData: ({})
    property bool chosen: false

    height: SelectionListRenderer.DEFAULT_HEIGHT
    enabled: !rowData.isHeader
    Accessible.role: Accessible.ListItem
    Accessible.name: rowData.label
    Accessible.selected: chosen

    background: Rectangle {
        color: row.rowData.isHeader ? Theme.sectionHeader : row.down || row.hovered ? Theme.pressedControl : "transparent"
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
        Label {
            anchors.left: parent.left
            anchors.right: tick.left
            anchors.verticalCenter: parent.verticalCenter
            text: row.rowData.label
            font.pixelSize: row.rowData.isHeader ? Theme.fontSmall : Theme.fontBody
            font.weight: row.chosen || row.rowData.isHeader ? Font.DemiBold : Font.Normal
            color: row.rowData.isMore ? Theme.accent : row.rowData.isHeader ? Theme.textSecondary : Theme.text
            textFormat: Text.PlainText
            elide: Text.ElideRight
        }

        Label {
            id: tick

            objectName: "tick"
            // 30 wide, its left edge 30 and 5 % of the row's width before the row's right edge.
            x: row.width - SelectionListRenderer.IMG_WIDTH - row.width * 0.05 - row.leftPadding
            anchors.verticalCenter: parent.verticalCenter
            width: SelectionListRenderer.IMG_WIDTH
            horizontalAlignment: Text.AlignHCenter
            text: row.chosen ? "\u2713" : ""
            font.pixelSize: Theme.fontTitle
            font.weight: Font.Bold
            color: Theme.accent
        }
    }
}
