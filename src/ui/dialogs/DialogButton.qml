import QtQuick
import QtQuick.Controls.Basic
import Kelvane.Ui

// A button in a dialog's body: the confirming one filled with the accent colour, the others outlined.
Button {
    id: control

    property bool emphasised: false
    // A caption too long for the button takes a second line before it is cut.
    property bool wrapText: false

    implicitHeight: Theme.touchTarget
    topPadding: wrapText ? 2 : 6
    bottomPadding: wrapText ? 2 : 6
    font.pixelSize: Theme.fontBody
    font.weight: emphasised ? Font.DemiBold : Font.Normal
    Accessible.name: text

    contentItem: Label {
        text: control.text
        font: control.font
        color: control.emphasised ? Theme.textOnAccent : Theme.accent
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: control.wrapText ? Text.Wrap : Text.NoWrap
        maximumLineCount: control.wrapText ? 2 : 1
        lineHeight: control.wrapText ? 0.9 : 1
        elide: Text.ElideRight
    }

    background: Rectangle {
        radius: Theme.radius
        color: control.emphasised ? (control.down ? Theme.accentPressed : Theme.accent)
                                  : (control.down ? Theme.pressedControl : Theme.surface)
        border.color: control.emphasised ? "transparent" : Theme.border
    }
}
