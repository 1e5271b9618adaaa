pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Kelvane.Ui

// A list of files: the search field, then one row a file with its type's icon, its name, and its date and size.
Rectangle {
    id: screen

    required property LocalFilesView view

    objectName: "localFilesView"
    color: Theme.window

    TextField {
        id: search

        objectName: "localFilesSearch"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: Theme.spacing
        implicitHeight: Theme.touchTarget
        font.pixelSize: Theme.fontBody
        placeholderText: Texts.text("searchInput.promptText")
        inputMethodHints: Qt.ImhNoPredictiveText
        Accessible.name: Texts.text("searchInput.promptText")
        onTextEdited: screen.view.searchEdited(text)
        background: Rectangle {
            radius: Theme.radius
            color: Theme.surface
            border.color: search.activeFocus ? Theme.focusRing : Theme.border
            border.width: search.activeFocus ? 2 : 1
        }
    }

    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: search.bottom
        anchors.bottom: parent.bottom
        anchors.margins: Theme.spacing
        radius: Theme.radiusLarge
        color: Theme.surface
        border.color: Theme.divider
        clip: true
        visible: files.count > 0

        NavigationList {
            id: files

            objectName: "localFilesList"
            anchors.fill: parent
            anchors.margins: 1
            accessibleName: screen.view.title
            model: screen.view.rows
            onUserSelectionChanged: index => {
                if (index >= 0)
                    screen.view.rowTapped(index, search);
            }

            delegate: ItemDelegate {
                id: row

                required property int index
                required property var modelData

                objectName: "localFileRow_" + modelData.title
                width: ListView.view.width
                height: Math.max(Theme.displayRowHeight, lines.implicitHeight + 2 * Theme.spacing)
                highlighted: files.selectedIndex === index
                Accessible.name: modelData.title
                onClicked: files.selectRow(index)

                background: Rectangle {
                    color: row.down || row.highlighted ? Theme.selectedRow : Theme.surface

                    Rectangle {
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        anchors.leftMargin: Theme.spacingLarge
                        height: Theme.lineWidth
                        color: Theme.divider
                        visible: row.index < files.count - 1
                    }
                }

                // Laid out by ids among its parts, so this contentItem is made with the control, not deferred.
                contentItem: Item { // qmllint disable deferred-property-id
                    Image {
                        id: icon

                        objectName: "localFileIcon"
                        anchors.verticalCenter: parent.verticalCenter
                        width: Theme.iconSmall
                        height: Theme.iconSmall
                        sourceSize.width: width
                        sourceSize.height: height
                        fillMode: Image.PreserveAspectFit
                        source: row.modelData.icon
                    }

                    Column {
                        id: lines

                        anchors.left: icon.right
                        anchors.leftMargin: Theme.spacing
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: Theme.spacingTiny

                        Label {
                            width: parent.width
                            text: row.modelData.title
                            font.pixelSize: Theme.fontBody
                            color: Theme.text
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                        }

                        Label {
                            width: parent.width
                            text: row.modelData.description
                            font.pixelSize: Theme.fontSmall
                            color: Theme.textSecondary
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                            maximumLineCount: 2
                            elide: Text.ElideRight
                        }
                    }
                }
            }
        }
    }
}
