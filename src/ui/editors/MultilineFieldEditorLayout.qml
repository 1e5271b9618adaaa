import QtQuick
import QtQuick.Controls.Basic
import Kelvane.Ui

// A text of several lines, at least three of them high; every change goes to the editor as it is typed.
Item {
    id: editor

    required property MultilineFieldEditor view
    property bool _setting: false

    function show(text) {
        if (area.text === text)
            return;
        _setting = true;
        area.text = text;
        _setting = false;
    }

    objectName: "multilineFieldEditor"
    implicitWidth: 200
    implicitHeight: Display.heightForDpi(view.numLines * 40)

    ScrollView {
        id: scroller

        x: 10
        y: 2
        width: editor.width - 20
        height: editor.height - 4
        clip: true

        TextArea {
            id: area

            objectName: "fieldTextArea"
            wrapMode: TextEdit.Wrap
            textFormat: TextEdit.PlainText
            font.pixelSize: Theme.fontBody
            color: Theme.text
            placeholderText: editor.view.fieldName
            placeholderTextColor: Theme.textDisabled
            selectByMouse: true
            Accessible.name: editor.view.fieldName
            onTextChanged: if (!editor._setting) editor.view.textEdited(text)
            background: Rectangle {
                radius: Theme.radius
                color: Theme.surface
                border.color: area.activeFocus ? Theme.focusRing : Theme.border
                border.width: area.activeFocus ? 2 : Theme.lineWidth
            }
        }
    }

    Component.onCompleted: show(view.text)

    Connections {
        target: editor.view

        function onValueChanged() { editor.show(editor.view.text); }
    }
}
