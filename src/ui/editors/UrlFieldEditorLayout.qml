import QtQuick
import Kelvane.Ui

// A link: the address over its description. Each change goes to the editor as it is typed; leaving the address
// shows it as it was reported, with "http://" in front where it was typed without a web scheme.
Item {
    id: editor

    required property UrlFieldEditor view

    objectName: "urlFieldEditor"
    implicitWidth: 200
    implicitHeight: column.implicitHeight + 2 * 5

    Column {
        id: column

        x: 10
        y: 5
        width: editor.width - 10 - 20
        spacing: Theme.spacingSmall

        EditorInput {
            id: address

            objectName: "urlInput"
            width: parent.width
            placeholderText: Texts.text("promptUrlFieldEdit")
            Accessible.name: placeholderText
            inputMethodHints: Qt.ImhUrlCharactersOnly | Qt.ImhNoAutoUppercase
            onTextEdited: editor.view.urlEdited(text)
            onActiveFocusChanged: if (!activeFocus) editor.view.urlFocusLost()
            Component.onCompleted: text = editor.view.url
        }

        EditorInput {
            id: description

            objectName: "urlTitleInput"
            width: parent.width
            placeholderText: Texts.text("promptTitleFieldEdit")
            Accessible.name: placeholderText
            onTextEdited: editor.view.titleEdited(text)
            Component.onCompleted: text = editor.view.title
        }
    }

    Connections {
        target: editor.view

        function onValueChanged() {
            if (address.text !== editor.view.url && !address.activeFocus)
                address.text = editor.view.url;
            if (description.text !== editor.view.title)
                description.text = editor.view.title;
        }
    }
}
