import QtQuick
import QtQuick.Controls.Basic
import Kelvane.Ui

// A text cell of the grid: the row's text of its column, centred, on one line, in a size that follows the density.
Item {
    id: cell

    property string text: ""
    property bool accent: false

    Accessible.role: Accessible.Cell
    Accessible.name: text

    Label {
        anchors.fill: parent
        anchors.leftMargin: Theme.spacingTiny
        anchors.rightMargin: Theme.spacingTiny
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: cell.text
        font.pixelSize: Display.densityClass === 320 ? 24 : Display.densityClass === 240 ? 20 : 17
        color: cell.accent ? Theme.accent : Theme.text
        textFormat: Text.PlainText
        elide: Text.ElideRight
    }
}
