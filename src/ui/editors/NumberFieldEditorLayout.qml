import QtQuick
import Kelvane.Ui

// A number: formatted while the input is left alone, plain while it has the focus. Only digits, "." and "-" can be
// typed; merely entering and leaving the input reports nothing.
Item {
    id: editor

    required property NumberFieldEditor view

    objectName: "numberFieldEditor"
    implicitWidth: 200
    implicitHeight: Theme.touchTarget + 2 * 2

    RegularExpressionValidator {
        id: numberCharacters

        regularExpression: /[0-9.\-]*/
    }

    EditorInput {
        id: input

        objectName: "fieldInput"
        x: 10
        width: editor.width - 20
        anchors.verticalCenter: parent.verticalCenter
        placeholderText: editor.view.fieldName
        Accessible.name: editor.view.fieldName
        inputMethodHints: Qt.ImhFormattedNumbersOnly
        // The formatted form holds separators and symbols that cannot be typed.
        validator: activeFocus ? numberCharacters : null
        onTextEdited: editor.view.textEdited(text)
        onActiveFocusChanged: text = activeFocus ? editor.view.editText : editor.view.displayText
        Component.onCompleted: text = editor.view.displayText
    }

    Connections {
        target: editor.view

        function onValueChanged() {
            if (!input.activeFocus)
                input.text = editor.view.displayText;
        }
    }
}
