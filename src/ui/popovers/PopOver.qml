import QtQuick
import QtQuick.Controls.Basic
import Kelvane.Ui

// The container of every small transient panel: on a tablet a balloon above or below the pressed control with an
// arrow pointing at it, on a phone a panel centred across the screen. A press outside or a resize of the window
// closes it, and so does "view_dispose" from its content (the content's viewDispose signal).
Popup {
    id: popOver

    // In pixels: the margin about the content and the bar, and the bar's height.
    enum Layout { SIDE_MARGIN = 10, NAVIGATION_CONTENT_HEIGHT = 45 }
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

    // The content's bar, when it brings one.
    readonly property INavigableContent navigableContent: popOverContent as INavigableContent

    function setPopOverContent(content, bar) {
        navigationBar = bar === undefined ? true : bar;
        popOverContent = content;
        content.parent = holder;
        content.x = 0;
        content.y = navigationBar ? PopOver.NAVIGATION_CONTENT_HEIGHT + PopOver.SIDE_MARGIN : 0;
        if (content.viewDispose)
            content.viewDispose.connect(hidePopOver);
        layoutContent();
    }

    // The content's left and right controls go into the bar's two containers.
    function layoutContent() {
        const navigable = navigableContent;
        if (!navigable)
            return;
        for (const [control, container] of [[navigable.navigationContent, navigationContentContainer],
                                            [navigable.actionContent, actionContentContainer]]) {
            if (!control)
                continue;
            control.parent = container;
            control.anchors.fill = container;
        }
    }

    function show(root) {
        parent = root;
        place();
        open();
    }

    function hidePopOver() {
        close();
    }

    // The skin of the device places the pop-over: PopOverSkin on a tablet, PopOverPhoneSkin on a phone.
    function place() {
        const root = parent;
        if (!root || !popOverContent)
            return;
        if (!tabletSkin) {
            popOverContent.width = root.width - 40;
            const panel = PopOverPhoneSkin.place(Qt.size(root.width, root.height), popOverContent.height, offsetY);
            width = panel.width;
            height = panel.height;
            x = panel.x;
            y = panel.y;
            return;
        }
        const w = popOverContent.width + 2 * PopOver.SIDE_MARGIN;
        const h = popOverContent.height + 2 * PopOver.SIDE_MARGIN + (navigationBar ? PopOver.NAVIGATION_CONTENT_HEIGHT + PopOver.SIDE_MARGIN : 0);
        const corner = buttonClicked ? buttonClicked.mapToItem(root, 0, 0) : Qt.point(root.width / 2, root.height / 2);
        const anchor = Qt.rect(corner.x, corner.y, buttonClicked ? buttonClicked.width : 0,
                               buttonClicked ? buttonClicked.height : 0);
        const balloon = PopOverSkin.place(anchor, Qt.size(root.width, root.height), Qt.size(w, h), positionX,
                                          positionY, customPositionH, offsetX, offsetY);
        width = balloon.width;
        height = balloon.height;
        x = balloon.x;
        y = balloon.y;
        finalY = balloon.finalY;
        arrowBase = balloon.arrowBase;
    }

    objectName: "popOver"
    modal: true
    dim: false
    padding: PopOver.SIDE_MARGIN
    topPadding: tabletSkin ? PopOver.SIDE_MARGIN : PopOverPhoneSkin.verticalMargin
    closePolicy: Popup.CloseOnPressOutside | Popup.CloseOnEscape
    onClosed: {
        if (closeFunction) {
            const run = closeFunction;
            closeFunction = null;
            run();
        }
        destroy();
    }

    Connections {
        target: popOver.parent
        ignoreUnknownSignals: true
        function onWidthChanged() { popOver.close(); }
        function onHeightChanged() { popOver.close(); }
    }

    background: PopOverFrame {
        arrow: popOver.tabletSkin
        finalY: popOver.finalY
        arrowBase: popOver.arrowBase
        radius: popOver.tabletSkin ? Theme.radiusLarge : 25
    }

    // Laid out by ids among its parts, so this contentItem is made with the control, not deferred.
    contentItem: Item { // qmllint disable deferred-property-id
        id: holder

        implicitWidth: popOver.popOverContent ? popOver.popOverContent.width : 0
        implicitHeight: popOver.popOverContent ? popOver.popOverContent.height : 0

        // The bar of an INavigableContent, over the band that the content keeps free: the left container a
        // quarter of the width, the title 40 % in the middle, the right container as wide as the left.
        Item {
            id: navigationContentContainer

            objectName: "popOverNavigation"
            z: 1
            visible: popOver.navigableContent !== null
            width: holder.width * 0.25
            height: PopOver.NAVIGATION_CONTENT_HEIGHT
        }

        Label {
            objectName: "popOverTitle"
            z: 1
            visible: popOver.navigableContent !== null
            width: holder.width * 0.4
            x: holder.width / 2 - width / 2
            height: PopOver.NAVIGATION_CONTENT_HEIGHT
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: popOver.navigableContent ? popOver.navigableContent.title : ""
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.pixelSize: Theme.fontBody
            font.weight: Font.DemiBold
            color: Theme.text
        }

        Item {
            id: actionContentContainer

            objectName: "popOverAction"
            z: 1
            visible: popOver.navigableContent !== null
            width: navigationContentContainer.width
            height: PopOver.NAVIGATION_CONTENT_HEIGHT
            x: holder.width - width
        }
    }
}
