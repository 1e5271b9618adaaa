import QtQuick
import QtQuick.Controls.Basic
import Kelvane.Ui

// The caption of a section of rows, without a selection highlight; taller at the higher densities.
Rectangle {
    id: header

    property string label: ""

    objectName: "listHeader"
    implicitHeight: Math.max(Display.densityClass >= 320 ? 60 : Display.densityClass >= 240 ? 45 : 30, 36)
    color: Theme.window

    Label {
        anchors.left: parent.left
        anchors.leftMargin: Display.widthForCurrentDpi(15)
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.spacingTiny
        text: header.label
        font.pixelSize: Theme.fontSmall
        font.weight: Font.DemiBold
        font.capitalization: Font.AllUppercase
        color: Theme.textSecondary
        elide: Text.ElideRight
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }
}
