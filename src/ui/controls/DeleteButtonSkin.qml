import QtQuick
import QtQuick.Controls.Basic
import Kelvane.Ui

// The Delete button of a row in delete state: its caption in white on the danger colour.
Button {
    id: control

    font.pixelSize: Theme.fontSmall
    font.weight: Font.DemiBold
    contentItem: Label {
        text: control.text
        font: control.font
        color: Theme.textOnAccent
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
    background: Rectangle {
        radius: Theme.radius
        color: control.down ? Theme.dangerPressed : Theme.danger
    }
}
