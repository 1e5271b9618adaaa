import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Controls.impl
import Kelvane.Ui

// The sites screen: a caption, the stored sites (in edit mode with their delete controls) and the local-files entry.
Rectangle {
    id: screen

    required property HomeView view

    objectName: "homeView"
    color: Theme.window

    Label {
        id: caption

        objectName: "sitesCaption"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.leftMargin: Display.widthForCurrentDpi(15)
        anchors.topMargin: Theme.spacingLarge
        text: Texts.text("sharepointSites")
        font.pixelSize: Theme.fontSmall
        font.weight: Font.DemiBold
        font.capitalization: Font.AllUppercase
        color: Theme.textSecondary
        elide: Text.ElideRight
    }

    Rectangle {
        id: card

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: caption.bottom
        anchors.margins: Theme.spacing
        height: Math.min(sites.contentHeight, screen.height - caption.height - localFiles.height - 4 * Theme.spacingLarge)
        radius: Theme.radiusLarge
        color: Theme.surface
        border.color: Theme.divider
        clip: true

        NavigationList {
            id: sites

            objectName: "sitesList"
            accessibleName: Texts.text("sharepointSites")
            anchors.fill: parent
            model: screen.view.rows
            onUserSelectionChanged: index => {
                if (index >= 0)
                    screen.view.rowTapped(index);
            }

            // Qt 6.4's Loader cannot make the components of a file that is `pragma ComponentBehavior: Bound`,
            // so this file is unbound, and qmllint of that version reports the ids that its delegates use as
            // unqualified access: that check is off inside them.
            // qmllint disable unqualified
            delegate: ItemDelegate {
                id: row

                required property int index
                required property var modelData

                objectName: "siteRow_" + index
                width: ListView.view.width
                height: Theme.displayRowHeight
                highlighted: sites.selectedIndex === index
                Accessible.name: modelData.label
                onClicked: sites.selectRow(index)

                background: Rectangle {
                    color: row.down || row.highlighted ? Theme.selectedRow : Theme.surface
                    Rectangle {
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        anchors.leftMargin: Theme.spacingLarge
                        height: Theme.lineWidth
                        color: Theme.divider
                        visible: row.index < sites.count - 1
                    }
                }

                // Laid out by ids among its parts, so this contentItem is made with the control, not deferred.
                contentItem: Item { // qmllint disable deferred-property-id
                    // The edit mode's controls are made when it is entered.
                    Loader {
                        id: deleteImage

                        active: screen.view.editMode && !row.modelData.placeholder
                        visible: active
                        anchors.verticalCenter: parent.verticalCenter
                        x: 0
                        width: Theme.touchTarget
                        height: Theme.touchTarget

                        sourceComponent: ToolButton {
                            objectName: "selectToDelete_" + row.index
                            Accessible.name: Texts.text("editOptions.Delete") + " " + row.modelData.label
                            onClicked: screen.view.toggleDeleteMode(row.index)
                            contentItem: Image {
                                source: Icons.picture("selectToDelete")
                                sourceSize.width: 28
                                sourceSize.height: 28
                                fillMode: Image.PreserveAspectFit
                                rotation: row.modelData.deleteMode ? -90 : 0
                            }
                            background: Item {}
                        }
                    }

                    Image {
                        id: icon

                        anchors.verticalCenter: parent.verticalCenter
                        x: deleteImage.visible ? deleteImage.width + Theme.spacingSmall : Theme.spacingTiny
                        width: Theme.iconSmall + 8
                        height: width
                        visible: !row.modelData.placeholder
                        source: Icons.siteIcon
                        sourceSize.width: width
                        sourceSize.height: height
                    }

                    IconImage {
                        id: addIcon

                        anchors.verticalCenter: parent.verticalCenter
                        x: Theme.spacingTiny
                        visible: row.modelData.placeholder
                        width: Theme.glyph
                        height: Theme.glyph
                        sourceSize.width: width
                        sourceSize.height: height
                        source: Icons.picture("add")
                        color: Theme.accent
                    }

                    Label {
                        anchors.verticalCenter: parent.verticalCenter
                        anchors.left: row.modelData.placeholder ? addIcon.right : icon.right
                        anchors.leftMargin: Theme.spacing
                        anchors.right: deleteButton.visible ? deleteButton.left : chevron.left
                        anchors.rightMargin: Theme.spacingSmall
                        text: row.modelData.label
                        font.pixelSize: Theme.fontBody
                        color: row.modelData.placeholder ? Theme.accent : Theme.text
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                    }

                    IconImage {
                        id: chevron

                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        visible: !screen.view.editMode
                        width: Theme.decorator
                        height: Theme.decorator
                        sourceSize.width: width
                        sourceSize.height: height
                        source: Icons.navigationCellDecorator
                        color: Theme.textSecondary
                    }

                    Loader {
                        id: deleteButton

                        active: screen.view.editMode && row.modelData.deleteMode
                        visible: active
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        width: Math.max(96, sites.width / 4)
                        height: Theme.touchTarget

                        sourceComponent: DeleteButtonSkin {
                            objectName: "deleteButton_" + row.index
                            text: Texts.text("editOptions.Delete")
                            Accessible.name: text + " " + row.modelData.label
                            onClicked: screen.view.deleteTapped(row.index)
                        }
                    }
                }
            }
            // qmllint enable unqualified
        }
    }

    ItemDelegate {
        id: localFiles

        objectName: "localFilesRow"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: card.bottom
        anchors.margins: Theme.spacing
        anchors.topMargin: Theme.spacingLarge
        height: Theme.rowHeight + Theme.spacing
        Accessible.name: Texts.text("localFiles")
        onClicked: screen.view.localFilesTapped()

        background: Rectangle {
            radius: Theme.radiusLarge
            color: localFiles.down ? Theme.selectedRow : Theme.surface
            border.color: Theme.divider
        }

        // Laid out by ids among its parts, so this contentItem is made with the control, not deferred.
        contentItem: Item { // qmllint disable deferred-property-id
            IconImage {
                id: filesIcon

                anchors.verticalCenter: parent.verticalCenter
                width: Theme.glyph
                height: Theme.glyph
                sourceSize.width: width
                sourceSize.height: height
                source: Icons.picture("localFiles")
                color: Theme.accent
            }

            Label {
                anchors.left: filesIcon.right
                anchors.leftMargin: Theme.spacing
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                text: Texts.text("localFiles")
                font.pixelSize: Theme.fontBody
                color: Theme.text
                elide: Text.ElideRight
            }
        }
    }
}
