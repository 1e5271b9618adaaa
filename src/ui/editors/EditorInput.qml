import QtQuick
import QtQuick.Controls.Basic
import Kelvane.Ui

// The one-line input of the value editors: Enter moves the focus on.
TextField {
    id: input

    implicitHeight: Theme.touchTarget
    font.pixelSize: Theme.fontBody
    color: Theme.text
    placeholderTextColor: Theme.textDisabled
    selectByMouse: true
    onAccepted: nextItemInFocusChain().forceActiveFocus()
    // A text put in from outside shows from its start.
    onTextChanged: if (!activeFocus) cursorPosition = 0
    onActiveFocusChanged: if (!activeFocus) cursorPosition = 0

    background: Rectangle {
        radius: Theme.radius
        color: input.enabled ? Theme.surface : Theme.surfaceSunken
        border.color: input.activeFocus ? Theme.focusRing : Theme.border
        border.width: input.activeFocus ? 2 : Theme.lineWidth
    }
}
