import QtQuick
import QtQuick.Controls.Basic
import Kelvane.Ui

// A row of the sites screen in edit mode, and of the item screen's document and attachments: before the icon a
// select-to-delete image that turns and reveals the row's Delete button. The taps on either go no further than their
// own control.
SitesCellRenderer {
    id: row

    // Whether the Delete button shows; the sites screen keeps it in the display row, other rows in the renderer.
    property bool deleteMode: data.deleteMode === true
    // Ends the names of the row's controls, which tell one row's from another's.
    property string nameSuffix: "_" + position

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

        active: !row.placeholder
        visible: active
        anchors.verticalCenter: parent.verticalCenter
        x: 0
        width: Theme.touchTarget
        height: Theme.touchTarget

        sourceComponent: ToolButton {
            objectName: "selectToDelete" + row.nameSuffix
            Accessible.name: Texts.text("editOptions.Delete") + " " + row.label
            onClicked: row.deleteImageTapped()
            contentItem: Image {
                source: Icons.picture("selectToDelete")
                sourceSize.width: 28
                sourceSize.height: 28
                fillMode: Image.PreserveAspectFit
                rotation: row.deleteMode ? -90 : 0
            }
            background: Item {}
        }
    }

    Loader {
        id: deleteButton

        active: row.deleteMode
        visible: active
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: Math.max(96, row.width / 4)
        height: Theme.touchTarget

        sourceComponent: DeleteButtonSkin {
            objectName: "deleteButton" + row.nameSuffix
            text: Texts.text("editOptions.Delete")
            Accessible.name: text + " " + row.label
            onClicked: row.deleteTapped()
        }
    }
    // qmllint enable unqualified
}
