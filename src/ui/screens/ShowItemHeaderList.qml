import QtQuick
import QtQuick.Controls.Basic
import Kelvane.Ui

// A section header of the item screen on light grey, taller at the higher densities; it takes no tap.
Rectangle {
    id: row

    property string label: ""

    objectName: "showItemTitle"
    implicitHeight: Math.max(Display.densityClass >= 320 ? 60 : Display.densityClass >= 240 ? 45 : 30, 36)
    color: Theme.sectionHeader

    Label {
        anchors.left: parent.left
        anchors.leftMargin: Theme.spacingLarge
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        text: row.label
        font.pixelSize: Theme.fontSmall
        font.weight: Font.DemiBold
        font.capitalization: Font.AllUppercase
        color: Theme.textSecondary
        textFormat: Text.PlainText
        elide: Text.ElideRight
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }
}
