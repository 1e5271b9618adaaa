import QtQuick
import Kelvane.Ui

// A one-line text. Every change goes to the editor as it is typed; a value handed back leaves the typing alone.
Item {
    id: editor

    required property DefaultFieldValueEditor view

    objectName: "defaultFieldValueEditor"
    implicitWidth: 200
    implicitHeight: Theme.touchTarget + 2 * 2

    EditorInput {
        id: input

        objectName: "fieldInput"
        x: 10
        width: editor.width - 20
        anchors.verticalCenter: parent.verticalCenter
        placeholderText: editor.view.fieldName
        Accessible.name: editor.view.fieldName
        onTextEdited: editor.view.textEdited(text)
        Component.onCompleted: text = editor.view.text
    }

    Connections {
        target: editor.view

        function onValueChanged() {
            if (input.text !== editor.view.text)
                input.text = editor.view.text;
        }
    }
}
