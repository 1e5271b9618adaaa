import QtQuick
import QtQuick.Controls.Basic
import Kelvane.Ui

// The password dialog's pages: help (text only), set (password and confirmation), change (current, new and
// confirmation) and enter (one password).
Rectangle {
    id: form

    required property PasswordDialog view

    objectName: "passwordDialog"
    color: Theme.surface

    Flickable {
        id: scroller

        anchors.fill: parent
        contentHeight: fields.height + Theme.spacing
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollIndicator.vertical: ScrollIndicator {}

        Column {
            id: fields

            x: Theme.spacing
            width: scroller.width - 2 * Theme.spacing
            spacing: Theme.spacing

            Label {
                objectName: "passwordMessage"
                width: parent.width
                text: form.view.message
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                font.pixelSize: Theme.fontBody
                color: Theme.text
            }

            FormField {
                id: oldField

                width: parent.width
                visible: form.view.page === "change"
                inputName: "oldPassword"
                password: true
                label: Texts.text("passwordDialog.oldPassword")
                value: form.view.oldPassword
                onEdited: text => form.view.oldPassword = text
            }

            FormField {
                id: firstField

                width: parent.width
                visible: form.view.page !== "help"
                inputName: "password1"
                password: true
                label: Texts.text(form.view.page === "enter" ? "passwordDialog.password" : "passwordDialog.newPassword")
                value: form.view.password1
                onEdited: text => form.view.password1 = text
                input.onAccepted: if (form.view.page === "enter") form.view.actionActions[0].trigger()
            }

            FormField {
                width: parent.width
                visible: form.view.page === "set" || form.view.page === "change"
                inputName: "password2"
                password: true
                label: Texts.text("passwordDialog.confirmPassword")
                value: form.view.password2
                onEdited: text => form.view.password2 = text
            }
        }
    }

    Connections {
        target: form.view

        function onPageChanged() {
            if (form.view.page === "change")
                oldField.input.forceActiveFocus();
            else if (form.view.page !== "help")
                firstField.input.forceActiveFocus();
        }
    }
}
