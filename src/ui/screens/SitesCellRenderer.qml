import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Controls.impl
import Kelvane.Ui

// A row of the sites screen: the site's icon and its name, or the placeholder's add mark and text, and the
// navigation mark at the end. Other rows of a name alone show no icon.
ItemDelegate {
    id: row

    // The display row: label, placeholder and deleteMode.
    property var data: ({})
    readonly property string label: data.label !== undefined ? data.label : ""
    readonly property bool placeholder: data.placeholder === true
    readonly property bool _iconShown: siteIcon && !placeholder
    property bool siteIcon: true
    property int labelElide: Text.ElideRight
    property int position: 0
    property bool lastRow: false
    // Room that a row kind of its own keeps at the start and at the end for its controls.
    property real leadingWidth: 0
    property real trailingWidth: Theme.decorator
    property bool navigationMark: true
    // The controls of a row kind of its own, laid out in the row's content.
    default property alias cellData: cell.data

    objectName: "siteRow_" + position
    height: Theme.displayRowHeight
    Accessible.name: label

    background: Rectangle {
        color: row.down || row.highlighted ? Theme.selectedRow : Theme.surface
        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.leftMargin: Theme.spacingLarge
            height: Theme.lineWidth
            color: Theme.divider
            visible: !row.lastRow
        }
    }

    // Laid out by ids among its parts, so this contentItem is made with the control, not deferred.
    contentItem: Item { // qmllint disable deferred-property-id
        id: cell

        Image {
            id: icon

            anchors.verticalCenter: parent.verticalCenter
            x: row.leadingWidth > 0 ? row.leadingWidth + Theme.spacingSmall : Theme.spacingTiny
            width: Theme.iconSmall + 8
            height: width
            visible: row._iconShown
            source: Icons.siteIcon
            sourceSize.width: width
            sourceSize.height: height
        }

        IconImage {
            id: addIcon

            anchors.verticalCenter: parent.verticalCenter
            x: Theme.spacingTiny
            visible: row.placeholder
            width: Theme.glyph
            height: Theme.glyph
            sourceSize.width: width
            sourceSize.height: height
            source: Icons.picture("add")
            color: Theme.accent
        }

        Label {
            anchors.verticalCenter: parent.verticalCenter
            anchors.left: row.placeholder ? addIcon.right : row._iconShown ? icon.right : parent.left
            anchors.leftMargin: row.placeholder || row._iconShown ? Theme.spacing : row.leadingWidth + Theme.spacing
            anchors.right: parent.right
            anchors.rightMargin: row.trailingWidth + Theme.spacingSmall
            text: row.label
            font.pixelSize: Theme.fontBody
            color: row.placeholder ? Theme.accent : Theme.text
            textFormat: Text.PlainText
            elide: row.labelElide
        }

        IconImage {
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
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
