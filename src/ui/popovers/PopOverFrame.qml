import QtQuick
import Kelvane.Ui

// The frame of a pop-over, drawn by its skin: white with a line, a soft shadow on every side, and on a tablet an
// arrow whose base lies open in the edge that faces the anchor and whose tip is 30 px out. The shadow is a border
// image, so that it looks the same with every renderer.
Item {
    id: frame

    property bool arrow: false
    // "up": the balloon lies above its anchor, the arrow points down from its bottom edge; "down": the reverse.
    property string finalY: "up"
    property int arrowBase: 0
    property real radius: Theme.radiusLarge

    BorderImage {
        objectName: "popOverShadow"
        anchors.fill: parent
        anchors.margins: -16
        border { left: 24; top: 24; right: 24; bottom: 24 }
        source: Icons.softShadow
    }

    Rectangle {
        anchors.fill: parent
        radius: frame.radius
        color: Theme.surface
        border.color: Theme.divider
    }

    Canvas {
        id: arrowShape

        readonly property bool down: frame.finalY === "down"

        objectName: "popOverArrow"
        visible: frame.arrow
        x: frame.arrowBase
        y: down ? -PopOverSkin.arrowHeight : parent.height
        width: PopOverSkin.arrowHeight
        height: PopOverSkin.arrowHeight
        onDownChanged: requestPaint()
        onPaint: {
            const context = getContext("2d");
            context.reset();
            context.beginPath();
            context.moveTo(0, down ? height : 0);
            context.lineTo(width / 2, down ? 0.5 : height - 0.5);
            context.lineTo(width, down ? height : 0);
            context.fillStyle = Theme.surface;
            context.strokeStyle = Theme.divider;
            context.lineWidth = 1;
            context.fill();
            context.stroke();
        }
    }

    Rectangle {
        // Covers the frame's line across the arrow's base.
        visible: frame.arrow
        x: frame.arrowBase + 1
        y: frame.finalY === "down" ? 0 : parent.height - 1
        width: PopOverSkin.arrowHeight - 2
        height: 1
        color: Theme.surface
    }
}
