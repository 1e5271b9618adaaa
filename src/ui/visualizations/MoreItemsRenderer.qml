import QtQuick
import QtQuick.Controls.Basic
import Kelvane.Ui

// The paging row: the text of "nextItems", which reads the next page when tapped.
Rectangle {
    id: row

    property bool highlighted: false

    objectName: "moreItemsRow"
    implicitHeight: Theme.rowHeight
    color: highlighted ? Theme.selectedRow : Theme.surface
    Accessible.role: Accessible.Button
    Accessible.name: caption.text

    Label {
        id: caption

        anchors.centerIn: parent
        width: parent.width - 2 * Theme.spacing
        horizontalAlignment: Text.AlignHCenter
        text: Texts.text("nextItems")
        font.pixelSize: Theme.fontBody
        color: Theme.accent
        elide: Text.ElideRight
    }
}
