import QtQuick
import QtQuick.Controls.Basic
import Kelvane.Ui

// A column header of the grid: the field's display name on a gradient, cut to one line. "hovered" and "down" darken
// the gradient's first colour to 0x666666, "down" also lights its highlight. The sort indicator shows only when the
// grid reports its column sorted, which this grid never does.
Item {
    id: header

    property string text: ""
    property int maxDisplayedLines: 1
    // Makes the sort indicator; the built-in triangle when none is set.
    property Component sortIndicator: triangle
    property bool sortIndicatorVisible: false
    property bool sortAscending: false

    objectName: "gridHeader"
    Accessible.role: Accessible.ColumnHeader
    Accessible.name: text
    state: press.pressed ? "down" : hover.hovered ? "hovered" : "normal"
    states: [
        State { name: "normal" },
        State {
            name: "hovered"
            PropertyChanges { firstStop.color: "#666666" }
        },
        State {
            name: "down"
            PropertyChanges { firstStop.color: "#666666" }
            PropertyChanges { highlight.visible: true }
        }
    ]

    HoverHandler {
        id: hover
    }

    TapHandler {
        id: press

        gesturePolicy: TapHandler.DragThreshold
    }

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop {
                id: firstStop

                position: 0
                color: Theme.surfaceSunken
            }
            GradientStop { position: 1; color: Theme.sectionHeader }
        }

        Rectangle {
            id: highlight

            objectName: "gridHeaderHighlight"
            anchors.fill: parent
            visible: false
            color: "#33FFFFFF"
        }

        Rectangle {
            anchors.right: parent.right
            width: Theme.lineWidth
            height: parent.height
            color: Theme.divider
        }

        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: Theme.lineWidth
            color: Theme.border
        }
    }

    Label {
        anchors.fill: parent
        anchors.leftMargin: Theme.spacingTiny
        anchors.rightMargin: Theme.spacingTiny
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: header.text
        maximumLineCount: header.maxDisplayedLines
        font.pixelSize: Theme.fontSmall
        font.weight: Font.DemiBold
        color: Theme.textSecondary
        textFormat: Text.PlainText
        elide: Text.ElideRight
    }

    Loader {
        id: indicator

        objectName: "sortIndicator"
        anchors.right: parent.right
        anchors.rightMargin: Theme.spacingTiny
        anchors.verticalCenter: parent.verticalCenter
        active: header.sortIndicatorVisible
        sourceComponent: header.sortIndicator
        // Points down for a descending sort; flipped for an ascending one.
        transform: Scale {
            origin.y: indicator.height / 2
            yScale: header.sortAscending ? -1 : 1
        }
    }

    Component {
        id: triangle

        Canvas {
            width: 7
            height: 7
            onPaint: {
                const context = getContext("2d");
                context.reset();
                context.fillStyle = Theme.textSecondary;
                context.path = "M 3.5 7.0 L 0.0 0.0 L 7.0 0.0 L 3.5 7.0";
                context.fill();
            }
        }
    }
}
