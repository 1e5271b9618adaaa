import QtQuick
import QtQuick.Controls.impl
import Kelvane.Ui

// The frame of every item cell of the table: the icon at the left with the generic item shown until it has loaded,
// the navigation arrow at the right, the pressed shade and a separator. The cell's own texts go in between.
Rectangle {
    id: base

    property var cell: ({})
    property bool highlighted: false
    property url icon: cell && cell.icon ? cell.icon : ""
    property bool checkedOut: false
    default property alias contents: middle.data
    readonly property real textLeft: iconImage.x + iconImage.width + Theme.spacing
    readonly property Item middle: middle

    implicitHeight: Theme.displayRowHeight
    color: Theme.surface
    Accessible.role: Accessible.ListItem

    Rectangle {
        anchors.fill: parent
        visible: base.highlighted
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.pressedShadeTop }
            GradientStop { position: 1; color: Theme.pressedShadeBottom }
        }
    }

    Image {
        id: iconImage

        objectName: "cellIcon"
        x: Theme.spacing
        y: Math.min(Theme.spacing, (parent.height - height) / 2)
        width: Theme.iconSmall
        height: Theme.iconSmall
        sourceSize.width: 64
        sourceSize.height: 64
        source: base.icon
        asynchronous: true

        Image {
            anchors.fill: parent
            visible: iconImage.status !== Image.Ready
            source: Icons.genericItem
            sourceSize.width: 64
            sourceSize.height: 64
        }

        Image {
            objectName: "checkedOutMark"
            visible: base.checkedOut
            width: Theme.badge
            height: Theme.badge
            x: iconImage.width - width / 2 - 2
            y: iconImage.height - height / 2 - 2
            source: Icons.checkOutIcon2
            sourceSize.width: width * 2
            sourceSize.height: height * 2
        }
    }

    Item {
        id: middle

        anchors.left: iconImage.right
        anchors.leftMargin: Theme.spacing
        anchors.right: decorator.left
        anchors.rightMargin: Theme.spacingSmall
        anchors.top: parent.top
        anchors.bottom: parent.bottom
    }

    IconImage {
        id: decorator

        anchors.right: parent.right
        anchors.rightMargin: Theme.spacingSmall
        anchors.verticalCenter: parent.verticalCenter
        width: Theme.decorator
        height: Theme.decorator
        sourceSize.width: width
        sourceSize.height: height
        source: Icons.navigationCellDecorator
        color: Theme.textSecondary
    }

    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.leftMargin: base.textLeft
        height: Theme.lineWidth
        color: Theme.divider
    }
}
