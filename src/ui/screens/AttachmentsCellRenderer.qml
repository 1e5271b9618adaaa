import QtQuick
import Kelvane.Ui

// The attachments summary: a read-only row on the list's alternating row colour.
ReadOnlyFieldCellRenderer {
    id: row

    Rectangle {
        z: -1
        anchors.fill: parent
        color: row.highlighted ? Theme.selectedRow : row.rowIndex % 2 === 0 ? Theme.surface : Theme.surfaceSunken
    }
}
