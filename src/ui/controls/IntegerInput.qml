import QtQuick
import QtQuick.Controls.Basic
import Kelvane.Ui

// A text input for whole numbers: the digits 0 to 9 only, at most six of them.
TextField {
    id: input

    implicitWidth: Display.widthForCurrentDpi(90)
    implicitHeight: Theme.touchTarget
    maximumLength: 6
    font.pixelSize: Theme.fontBody
    inputMethodHints: Qt.ImhDigitsOnly
    validator: RegularExpressionValidator { regularExpression: /[0-9]{0,6}/ }
    horizontalAlignment: TextInput.AlignRight
    onAccepted: nextItemInFocusChain().forceActiveFocus()
    background: Rectangle {
        radius: Theme.radius
        color: input.enabled ? Theme.surface : Theme.surfaceSunken
        border.color: input.activeFocus ? Theme.focusRing : Theme.border
        border.width: input.activeFocus ? 2 : 1
    }
}
