import QtQuick
import QtQuick.Controls.Basic
import Kelvane.Ui

// The container of every small transient panel: on a tablet a balloon above or below the pressed control with an
// arrow pointing at it, on a phone a panel centred across the screen. A press outside or a resize of the window
// closes it, and so does "view_dispose" from its content (the content's viewDispose signal).
Popup {
    id: popOver

    readonly property int sideMargin: 10
    readonly property int navigationContentHeight: 45
    // "middle", "left" or "right"; "up" or "down": the preferred placement, with a fall-back when it does not fit.
    property string positionX: "middle"
    property string positionY: "up"
    property real offsetX: 0
    property real offsetY: 0
    // Above 0: the tablet balloon's left edge, taken as it is, instead of the placement by the anchor.
    property int customPositionH: -1
    property Item buttonClicked: null
    property var closeFunction: null
    property bool autoHide: true
    property Item popOverContent: null
    property bool navigationBar: false
    readonly property bool tabletSkin: Display.tablet
    property string finalY: "up"
    // Where the arrow's base starts on the balloon's edge.
    property int arrowBase: 0

    function setPopOverContent(content, bar) {
        navigationBar = bar === undefined ? true : bar;
        popOverContent = content;
        content.parent = holder;
        content.x = 0;
        content.y = navigationBar ? navigationContentHeight + sideMargin : 0;
        if (content.viewDispose)
            content.viewDispose.connect(hidePopOver);
    }

    function show(root) {
        parent = root;
        place();
        open();
    }

    function hidePopOver() {
        close();
    }

    function place() {
        const root = parent;
        if (!root || !popOverContent)
            return;
        const w = popOverContent.width + 2 * sideMargin;
        const h = popOverContent.height + 2 * sideMargin + (navigationBar ? navigationContentHeight + sideMargin : 0);
        if (!tabletSkin) {
            popOverContent.width = root.width - 40;
            width = root.width - 20;
            height = popOverContent.height + 2 * 30;
            x = 10;
            y = Math.floor(root.height / 2 - height / 2) + offsetY;
            return;
        }
        width = w;
        height = h;
        const anchor = buttonClicked ? buttonClicked.mapToItem(root, 0, 0) : Qt.point(root.width / 2, root.height / 2);
        const aw = buttonClicked ? buttonClicked.width : 0;
        const ah = buttonClicked ? buttonClicked.height : 0;
        const arrow = 30;
        // Below needs 40 px more room than above. Nothing is clamped: the fall-backs are taken as they come.
        const fitsBelow = positionY === "down" && root.height - (anchor.y + ah) > h + arrow + 40;
        const up = !fitsBelow && anchor.y > h + arrow;
        finalY = up ? "up" : "down";
        y = Math.trunc(up ? anchor.y - (h + arrow) : anchor.y + ah + arrow) + offsetY;
        const mx = Math.trunc(anchor.x + aw / 2);
        const fitsMiddle = root.width - mx > w / 2 && mx > w / 2;
        const fitsLeft = mx > w;
        const fitsRight = root.width - mx > w;
        let side = "middle";
        if (customPositionH > 0) {
            x = customPositionH;
        } else {
            let candidate = 0;
            if (positionX === "middle" && fitsMiddle)
                candidate = anchor.x + aw / 2 - w / 2;
            else if (positionX === "left" && fitsLeft)
                candidate = anchor.x + aw / 2 - w;
            else if (positionX === "right" && fitsRight)
                candidate = anchor.x + aw / 2;
            side = positionX;
            if (Math.trunc(candidate) <= 0) {
                side = fitsLeft ? "left" : "right";
                candidate = anchor.x + aw / 2 - (fitsLeft ? w : 0);
            }
            x = Math.trunc(candidate) + offsetX;
        }
        // The arrow's base, 30 wide, on the edge that faces the anchor: centred, or 10 from the balloon's end that
        // lies at the anchor's centre.
        arrowBase = side === "middle" ? Math.trunc(w / 2 - 15) : (side === "right" ? 10 : w - 40);
    }

    objectName: "popOver"
    modal: true
    dim: false
    padding: sideMargin
    topPadding: tabletSkin ? sideMargin : 30
    closePolicy: Popup.CloseOnPressOutside | Popup.CloseOnEscape
    onClosed: {
        if (closeFunction) {
            const run = closeFunction;
            closeFunction = null;
            run();
        }
        destroy();
    }

    // Rows that arrive after the pop-over opened change the content's height.
    Connections {
        target: popOver.popOverContent
        ignoreUnknownSignals: true
        function onHeightChanged() { if (popOver.opened) popOver.place(); }
        function onWidthChanged() { if (popOver.opened && popOver.tabletSkin) popOver.place(); }
    }

    Connections {
        target: popOver.parent
        ignoreUnknownSignals: true
        function onWidthChanged() { popOver.close(); }
        function onHeightChanged() { popOver.close(); }
    }

    // Laid out by ids among its parts, so this background is made with the control, not deferred.
    background: Item { // qmllint disable deferred-property-id
        Rectangle {
            anchors.fill: parent
            radius: popOver.tabletSkin ? Theme.radiusLarge : 25
            color: Theme.surface
            border.color: Theme.divider
        }

        // The arrow: its base lies open in the edge that faces the anchor, its tip 30 px out, at the anchor.
        Canvas {
            id: arrow

            readonly property bool down: popOver.finalY === "down"

            objectName: "popOverArrow"
            visible: popOver.tabletSkin
            x: popOver.arrowBase
            y: down ? -30 : parent.height
            width: 30
            height: 30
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
            visible: popOver.tabletSkin
            x: popOver.arrowBase + 1
            y: popOver.finalY === "down" ? 0 : parent.height - 1
            width: 28
            height: 1
            color: Theme.surface
        }
    }

    // Laid out by ids among its parts, so this contentItem is made with the control, not deferred.
    contentItem: Item { // qmllint disable deferred-property-id
        id: holder

        implicitWidth: popOver.popOverContent ? popOver.popOverContent.width : 0
        implicitHeight: popOver.popOverContent ? popOver.popOverContent.height : 0
    }
}
