pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Kelvane.Ui

// A bar with a navigation area at the left, a title area in the middle and an action area at the right. The areas
// hold BarButtons made from lists of actions.
Rectangle {
    id: bar

    property string title: ""
    property var navigationActions: []
    property var titleActions: []
    property var actionActions: []
    property bool iconOnly: false
    property bool bottomEdge: false
    // The title area and the shift that its transition moves it by.
    readonly property Item titleGroup: titleRow
    readonly property Translate titleShift: titleShiftTransform
    // Where the navigation controls stand, for a pop-over that points at them.
    readonly property Item navigationArea: left

    implicitHeight: Theme.barHeight + (bottomEdge ? 0 : Theme.spacingTiny)
    color: Theme.surface

    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: bar.bottomEdge ? parent.top : undefined
        anchors.bottom: bar.bottomEdge ? undefined : parent.bottom
        height: Theme.lineWidth
        color: Theme.divider
    }

    Row {
        id: left

        objectName: "navigationArea"
        anchors.left: parent.left
        anchors.leftMargin: Theme.spacingTiny
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.spacingTiny

        Repeater {
            model: bar.navigationActions
            delegate: BarButton {
                required property BarAction modelData
                barAction: modelData
                iconOnly: bar.iconOnly
            }
        }
    }

    Row {
        id: right

        objectName: "actionArea"
        anchors.right: parent.right
        anchors.rightMargin: Theme.spacingTiny
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.spacingTiny
        layoutDirection: Qt.RightToLeft

        Repeater {
            model: bar.actionActions
            delegate: BarButton {
                required property BarAction modelData
                barAction: modelData
                iconOnly: bar.iconOnly
            }
        }
    }

    Label {
        objectName: "barTitle"
        anchors.verticalCenter: parent.verticalCenter
        // Centred on the bar while there is room, else between the two areas.
        readonly property real room: bar.width - 2 * Math.max(left.width, right.width) - 2 * Theme.spacing
        x: room >= implicitWidth ? (bar.width - width) / 2 : left.x + left.width + Theme.spacing
        width: Math.max(0, Math.min(implicitWidth, room >= implicitWidth ? implicitWidth
                                                  : right.x - left.x - left.width - 2 * Theme.spacing))
        visible: bar.title !== ""
        text: bar.title
        font.pixelSize: Theme.fontTitle
        font.weight: Font.DemiBold
        color: Theme.text
        textFormat: Text.PlainText
        elide: Text.ElideRight
        Accessible.role: Accessible.TitleBar
        Accessible.name: text
    }

    Row {
        id: titleRow

        objectName: "titleArea"
        anchors.centerIn: parent
        visible: bar.titleActions.length > 0
        transform: Translate { id: titleShiftTransform }
        spacing: Theme.spacingTiny

        Repeater {
            model: bar.titleActions
            delegate: BarButton {
                required property BarAction modelData
                barAction: modelData
                iconOnly: bar.iconOnly
            }
        }
    }
}
