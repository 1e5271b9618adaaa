import QtQuick
import QtQuick.Controls.Basic
import Kelvane.Ui

// A folder: its icon and its name.
CellRendererBase {
    id: row

    objectName: "folderCell"
    implicitHeight: Theme.rowHeight + 10
    Accessible.name: title.text

    Label {
        id: title

        objectName: "cellTitle"
        parent: row.middle
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        text: row.cell.title || ""
        font.pixelSize: Theme.fontBody
        color: Theme.text
        textFormat: Text.PlainText
        elide: Text.ElideRight
    }
}
