import QtQuick
import QtQuick.Controls.Basic
import Kelvane.Ui

// The check-in: whether the document stays checked out, and a comment.
Rectangle {
    id: form

    required property CheckInDialog view

    objectName: "checkInDialog"
    color: Theme.surface

    Column {
        id: fields

        x: Theme.spacing
        y: Theme.spacing
        width: form.width - 2 * Theme.spacing
        spacing: Theme.spacingSmall

        CheckBox {
            id: keep

            objectName: "keepCheckOut"
            width: parent.width
            checked: form.view.keepCheckOut
            text: Texts.text("checkInDialog.keepCheckOut")
            font.pixelSize: Theme.fontBody
            Accessible.name: text
            onToggled: form.view.keepCheckOut = checked

            contentItem: Label {
                leftPadding: keep.indicator.width + keep.spacing
                text: keep.text
                font: keep.font
                color: Theme.text
                wrapMode: Text.Wrap
                verticalAlignment: Text.AlignVCenter
            }
        }

        Label {
            width: parent.width
            text: Texts.text("checkInDialog.comments")
            font.pixelSize: Theme.fontSmall
            color: Theme.textSecondary
        }
    }

    CommentArea {
        objectName: "checkInComment"
        x: Theme.spacing
        anchors.top: fields.bottom
        anchors.topMargin: Theme.spacingTiny
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.spacing
        width: form.width - 2 * Theme.spacing
        accessibleName: Texts.text("checkInDialog.comments")
        text: form.view.comment
        onEdited: text => form.view.comment = text
    }
}
