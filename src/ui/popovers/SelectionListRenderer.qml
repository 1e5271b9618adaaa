import QtQuick
import QtQuick.Controls.Basic
import Kelvane.Ui

// A row of the pop-over list: its label, and near the right edge the tick that alone shows the row chosen. "hovered"
// lights the whole row. Header rows and the paging row are drawn by the same renderer in their own looks.
ItemDelegate {
    id: row

    // The height of a row whenever the list gives it none; every row counts it in the list's height.
    readonly property int defaultHeight: 55
    // The tick's width.
    readonly property int imgWidth: 30
    // {label, value, icon, isHeader} or the paging row {label, isMore}.
    property var rowData: ({})
    property bool chosen: false

    height: defaultHeight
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
            x: row.width - row.imgWidth - row.width * 0.05 - row.leftPadding
            anchors.verticalCenter: parent.verticalCenter
            width: row.imgWidth
            horizontalAlignment: Text.AlignHCenter
            text: row.chosen ? "\u2713" : ""
            font.pixelSize: Theme.fontTitle
            font.weight: Font.Bold
            color: Theme.accent
        }
    }
}
