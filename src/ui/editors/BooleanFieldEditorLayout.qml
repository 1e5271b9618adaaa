import QtQuick
import QtQuick.Controls.Basic
import Kelvane.Ui

// Yes or no: one check box, which reports each change the user makes.
Item {
    id: editor

    required property BooleanFieldEditor view

    objectName: "booleanFieldEditor"
    implicitWidth: 200
    implicitHeight: Theme.touchTarget + 2 * 2

    CheckBox {
        id: box

        objectName: "fieldCheckBox"
        x: 10 - leftPadding
        anchors.verticalCenter: parent.verticalCenter
        height: Theme.touchTarget
        checked: editor.view.checked
        text: checked ? Texts.text("yes") : Texts.text("no")
        font.pixelSize: Theme.fontBody
        Accessible.name: editor.view.fieldName
        onToggled: editor.view.toggled(checked)
    }
}
