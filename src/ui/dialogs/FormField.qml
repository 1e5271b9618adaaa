import QtQuick
import QtQuick.Controls.Basic
import Kelvane.Ui

// A label over a single-line input, as the dialogs' forms lay them out.
Column {
    id: field

    property alias label: caption.text
    property alias input: input
    // What the view holds; the input follows it without losing what is being typed.
    property string value: ""
    property bool password: false
    property string inputName: ""

    signal edited(string text)
    signal focusLost

    spacing: Theme.spacingTiny
    onValueChanged: if (input.text !== value) input.text = value
    Component.onCompleted: input.text = value

    Label {
        id: caption

        width: parent.width
        font.pixelSize: Theme.fontSmall
        color: field.enabled ? Theme.textSecondary : Theme.textDisabled
        elide: Text.ElideRight
    }

    TextField {
        id: input

        objectName: field.inputName
        width: parent.width
        implicitHeight: Theme.touchTarget
        font.pixelSize: Theme.fontBody
        echoMode: field.password ? TextInput.Password : TextInput.Normal
        inputMethodHints: field.password ? Qt.ImhHiddenText | Qt.ImhNoPredictiveText : Qt.ImhNone
        Accessible.name: caption.text
        onTextEdited: field.edited(text)
        onActiveFocusChanged: if (!activeFocus) field.focusLost()
        onAccepted: nextItemInFocusChain().forceActiveFocus()
        background: Rectangle {
            radius: Theme.radius
            color: input.enabled ? Theme.surface : Theme.surfaceSunken
            border.color: input.activeFocus ? Theme.focusRing : Theme.border
            border.width: input.activeFocus ? 2 : 1
        }
    }
}
