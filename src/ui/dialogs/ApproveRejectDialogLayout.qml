import QtQuick
import QtQuick.Controls.Basic
import Kelvane.Ui

// The moderation decision: the status in a drop-down, then the comment.
Rectangle {
    id: form

    required property ApproveRejectDialog view

    objectName: "approveRejectDialog"
    color: Theme.surface

    Column {
        id: fields

        x: 10
        y: 20
        width: form.width - 2 * 10
        spacing: Theme.spacingTiny

        Label {
            width: parent.width
            text: Texts.text("approveRejectDialog.statusLabel")
            font.pixelSize: Theme.fontSmall
            color: Theme.textSecondary
        }

        DropDownPopOver {
            objectName: "approveStatus"
            width: parent.width
            accessibleName: Texts.text("approveRejectDialog.statusLabel")
            staticData: true
            fixedPopOverHeight: true
            allowDeSelection: false
            popOverWidth: Math.min(320, form.width)
            options: form.view.options
            selectedOptions: form.view.selection
            callBack: function (chosen) {
                defaultCallBack(chosen);
                form.view.statusChosen(chosen);
            }
        }

        Item { width: 1; height: Theme.spacingSmall }

        Label {
            width: parent.width
            text: Texts.text("approveRejectDialog.comments")
            font.pixelSize: Theme.fontSmall
            color: Theme.textSecondary
        }
    }

    CommentArea {
        objectName: "approveComment"
        x: 10
        anchors.top: fields.bottom
        anchors.topMargin: Theme.spacingTiny
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 20
        width: form.width - 2 * 10
        accessibleName: Texts.text("approveRejectDialog.comments")
        text: form.view.comment
        onEdited: text => form.view.comment = text
    }
}
