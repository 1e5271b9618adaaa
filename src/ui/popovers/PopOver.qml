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
    property Item buttonClicked: null
    property var closeFunction: null
    property bool autoHide: true
    property Item popOverContent: null
    property bool navigationBar: false
    readonly property bool tabletSkin: Display.tablet
    property string finalY: "up"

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
        const roomAbove = anchor.y;
        const roomBelow = root.height - anchor.y - ah;
        let up = positionY === "up" ? roomAbove > h + arrow : !(roomBelow > h + arrow + 40) && roomAbove > h + arrow;
        finalY = up ? "up" : "down";
        y = (up ? anchor.y - h - arrow : anchor.y + ah + arrow) + offsetY;
        const mx = anchor.x + aw / 2;
        let left = mx - w / 2;
        if (positionX === "left" || left < 0 || left + w > root.width)
            left = mx + w / 2 <= root.width && mx - w / 2 >= 0 ? mx - w / 2 : (mx - w >= 0 ? mx - w + sideMargin * 2 : mx - sideMargin * 2);
        x = Math.max(4, Math.min(root.width - w - 4, left)) + offsetX;
        arrowMark.x = Math.max(16, Math.min(w - 32, mx - x - 8));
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
            id: arrowMark

            visible: popOver.tabletSkin
            width: 16
            height: 16
            rotation: 45
            y: popOver.finalY === "down" ? -7 : parent.height - 9
            color: Theme.surface
            border.color: Theme.divider
        }

        Rectangle {
            anchors.fill: parent
            radius: popOver.tabletSkin ? Theme.radiusLarge : 25
            color: Theme.surface
            border.color: Theme.divider
        }

        Rectangle {
            // The arrow's base, drawn over the frame's edge.
            visible: popOver.tabletSkin
            x: arrowMark.x + 1
            y: popOver.finalY === "down" ? 0 : parent.height - 2
            width: 14
            height: 2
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
