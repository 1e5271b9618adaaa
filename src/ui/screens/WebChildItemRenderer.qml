import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Controls.impl
import Kelvane.Ui

// A row of the webs-and-lists screen: the icon with its offline badge, the title and the description, and the
// navigation mark at the end.
ItemDelegate {
    id: row

    // A ListsViewCellData, as the screen hands it over.
    property var data: ({})
    // Whether the navigation mark stands at the row's end.
    property bool navigationMark: true
    // The control that a row kind of its own puts at the row's end in place of the navigation mark.
    default property alias trailingData: trailing.data

    objectName: (data.kind === "web" ? "webRow_" : "listRow_") + data.label
    implicitHeight: Theme.displayRowHeight
    Accessible.name: data.label

    background: Rectangle {
        color: row.down || row.highlighted ? Theme.selectedRow : Theme.surface
        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.leftMargin: Theme.spacingLarge + Theme.iconSmall + Theme.spacing
            height: Theme.lineWidth
            color: Theme.divider
        }
    }

    // Laid out by ids among its parts, so this contentItem is made with the control, not deferred.
    contentItem: Item { // qmllint disable deferred-property-id
        Image {
            id: icon

            anchors.verticalCenter: parent.verticalCenter
            x: Theme.spacingTiny
            width: Theme.iconSmall + 8
            height: width
            sourceSize.width: 64
            sourceSize.height: 64
            source: row.data.icon
            asynchronous: true

            Image {
                // The placeholder while the icon loads.
                anchors.fill: parent
                visible: icon.status !== Image.Ready
                source: Icons.list101
                sourceSize.width: 64
                sourceSize.height: 64
            }

            Image {
                objectName: "offlineBadge"
                visible: row.data.hasOfflineSupport
                width: Theme.badge
                height: Theme.badge
                x: icon.width - width / 2
                y: icon.height - height / 2
                source: Icons.listOfflineSupportDecorator
                sourceSize.width: width * 2
                sourceSize.height: height * 2
            }
        }

        Column {
            anchors.left: icon.right
            anchors.leftMargin: Theme.spacing
            anchors.right: trailing.left
            anchors.rightMargin: Theme.spacingSmall
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2

            Label {
                width: parent.width
                text: row.data.label
                font.pixelSize: Theme.fontBody
                color: Theme.text
                textFormat: Text.PlainText
                elide: Text.ElideRight
            }

            Label {
                width: parent.width
                visible: text !== ""
                text: row.data.description
                font.pixelSize: Theme.fontSmall
                color: Theme.textSecondary
                textFormat: Text.PlainText
                elide: Text.ElideRight
            }
        }

        Item {
            id: trailing

            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: Theme.touchTarget
            height: Theme.touchTarget

            IconImage {
                anchors.centerIn: parent
                visible: row.navigationMark
                width: Theme.decorator
                height: Theme.decorator
                sourceSize.width: width
                sourceSize.height: height
                source: Icons.navigationCellDecorator
                color: Theme.textSecondary
            }
        }
    }
}
