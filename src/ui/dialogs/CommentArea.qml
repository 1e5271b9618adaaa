import QtQuick
import QtQuick.Controls.Basic
import Kelvane.Ui

// A framed, scrolling text area for a comment. It follows `text` without losing what is being typed.
ScrollView {
    id: scroller

    property string text: ""
    property string accessibleName: ""

    signal edited(string text)

    clip: true
    onTextChanged: if (area.text !== text) area.text = text

    TextArea {
        id: area

        objectName: scroller.objectName + "Text"
        wrapMode: TextEdit.Wrap
        textFormat: TextEdit.PlainText
        font.pixelSize: Theme.fontBody
        color: Theme.text
        selectByMouse: true
        Accessible.name: scroller.accessibleName
        Component.onCompleted: text = scroller.text
        onTextChanged: if (text !== scroller.text) scroller.edited(text)
        background: Rectangle {
            radius: Theme.radius
            color: Theme.surface
            border.color: area.activeFocus ? Theme.focusRing : Theme.border
            border.width: area.activeFocus ? 2 : Theme.lineWidth
        }
    }
}
