import QtQuick
import QtQuick.Controls.Basic
import Kelvane.Ui

// A row of the sites screen in edit mode: before the icon a select-to-delete image that turns and reveals the
// row's Delete button. The taps on either go no further than their own control.
SitesCellRenderer {
    id: row

    // The user tapped the select-to-delete image, or the Delete button.
    signal deleteImageTapped
    signal deleteTapped

    leadingWidth: deleteImage.visible ? deleteImage.width : 0
    trailingWidth: deleteButton.visible ? deleteButton.width : Theme.decorator
    navigationMark: false

    // The edit mode's controls are made when they show. qmllint of Qt 6.4 reports the ids that their components use
    // as unqualified access: that check is off inside them.
    // qmllint disable unqualified
    Loader {
        id: deleteImage

        active: !row.data.placeholder
        visible: active
        anchors.verticalCenter: parent.verticalCenter
        x: 0
        width: Theme.touchTarget
        height: Theme.touchTarget

        sourceComponent: ToolButton {
            objectName: "selectToDelete_" + row.position
            Accessible.name: Texts.text("editOptions.Delete") + " " + row.data.label
            onClicked: row.deleteImageTapped()
            contentItem: Image {
                source: Icons.picture("selectToDelete")
                sourceSize.width: 28
                sourceSize.height: 28
                fillMode: Image.PreserveAspectFit
                rotation: row.data.deleteMode ? -90 : 0
            }
            background: Item {}
        }
    }

    Loader {
        id: deleteButton

        active: row.data.deleteMode === true
        visible: active
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: Math.max(96, row.width / 4)
        height: Theme.touchTarget

        sourceComponent: DeleteButtonSkin {
            objectName: "deleteButton_" + row.position
            text: Texts.text("editOptions.Delete")
            Accessible.name: text + " " + row.data.label
            onClicked: row.deleteTapped()
        }
    }
    // qmllint enable unqualified
}
