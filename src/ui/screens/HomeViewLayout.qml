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
            delegate: Loader {
                required property int index
                required property var modelData

                width: ListView.view.width
                sourceComponent: screen.view.editMode ? editRow : siteRow
            }
            // qmllint enable unqualified
        }
    }

    // qmllint disable unqualified
    Component {
        id: siteRow

        // From the delegate that loads this item, which qmllint sees only as an item.
        SitesCellRenderer {
            data: parent.modelData // qmllint disable type
            position: parent.index // qmllint disable type
            lastRow: position === sites.count - 1
            highlighted: sites.selectedIndex === position
            onClicked: sites.selectRow(position)
        }
    }

    Component {
        id: editRow

        // From the delegate that loads this item, which qmllint sees only as an item.
        EditSiteCellRenderer {
            data: parent.modelData // qmllint disable type
            position: parent.index // qmllint disable type
            lastRow: position === sites.count - 1
            highlighted: sites.selectedIndex === position
            onClicked: sites.selectRow(position)
            onDeleteImageTapped: screen.view.toggleDeleteMode(position)
            onDeleteTapped: screen.view.deleteTapped(position)
        }
    }
    // qmllint enable unqualified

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
