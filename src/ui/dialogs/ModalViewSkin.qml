import QtQuick
import Kelvane.Ui

// The look of a modal dialog frame: it dims the window, takes every touch outside its panel, and slides its panel in from the
// bottom and out again. The bar shows the title and, for a screen view, its first navigation and action controls.
FocusScope {
    id: modal

    // Each slide, in milliseconds.
    enum Timing { ANIMATION_TIME = 550 }
    // In pixels: the height that the panel adds to an ordinary content, the margin between the panel and its
    // content and between a full-screen panel and the window's edges, and the content's distance from the panel's
    // top.
    enum Layout { BAR_HEIGHT = 40, BACKGROUND_MARGIN = 10, CONTENT_TOP = 60 }

    required property ModalView frame

    // A screen view shows its title and controls in the bar; an alert's contents leave the frame's title there.
    readonly property ScreenView screen: frame.content as ScreenView
    readonly property bool screenContent: screen !== null
    readonly property real contentWidth: frame.fullScreen ? width - 4 * ModalViewSkin.BACKGROUND_MARGIN
                                                          : Math.min(frame.contentWidth, width - 4 * ModalViewSkin.BACKGROUND_MARGIN)
    readonly property real contentHeight: panelHeight - ModalViewSkin.CONTENT_TOP - ModalViewSkin.BACKGROUND_MARGIN
    readonly property real panelWidth: frame.fullScreen ? width - 2 * ModalViewSkin.BACKGROUND_MARGIN
                                                        : contentWidth + 2 * ModalViewSkin.BACKGROUND_MARGIN
    // An ordinary content keeps at least 60 px of its own.
    readonly property real panelHeight: frame.fullScreen ? height - 2 * ModalViewSkin.BACKGROUND_MARGIN
                                                         : Math.max(frame.contentHeight + ModalViewSkin.BAR_HEIGHT,
                                                                    ModalViewSkin.CONTENT_TOP + 60 + ModalViewSkin.BACKGROUND_MARGIN)
    readonly property real visibleTop: frame.fullScreen ? ModalViewSkin.BACKGROUND_MARGIN : Math.floor(height / 2 - panelHeight / 2)

    // While the panel slides in or out.
    readonly property bool sliding: slideIn.running || slideOut.running

    objectName: "modalView"
    anchors.fill: parent
    focus: true

    Rectangle {
        objectName: "modalDim"
        anchors.fill: parent
        color: Theme.dim

        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.AllButtons
            hoverEnabled: true
            onWheel: wheel => wheel.accepted = true
        }
    }

    // A soft dark shadow on every side of the panel, 10 px of blur without offset, drawn from a border image.
    BorderImage {
        objectName: "modalShadow"
        x: panel.x - 16
        y: panel.y - 16
        width: panel.width + 32
        height: panel.height + 32
        border { left: 24; top: 24; right: 24; bottom: 24 }
        source: Icons.softShadow
    }

    Rectangle {
        id: panel

        objectName: "modalPanel"
        x: Math.floor(modal.width / 2 - width / 2)
        y: modal.frame.disableAnimations ? modal.visibleTop : modal.height - 3
        width: modal.panelWidth
        height: modal.panelHeight
        radius: Theme.radiusLarge
        color: Theme.surface
        border.color: Theme.dropLine
        // A closing frame takes no more taps: a second tap on OK or Save runs nothing twice.
        enabled: !modal.frame.closing

        MouseArea {
            anchors.fill: parent
        }

        ActionBar {
            id: bar

            objectName: "modalBar"
            x: 1
            y: 1
            width: parent.width - 2
            height: 48
            color: "transparent"
            title: modal.screenContent ? modal.screen.title : modal.frame.title
            navigationActions: modal.screenContent && modal.screen.navigationActions.length > 0
                               ? [modal.screen.navigationActions[0]] : []
            actionActions: modal.screenContent && modal.screen.actionActions.length > 0
                           ? [modal.screen.actionActions[0]] : []
            iconOnly: width < 360
        }

        Item {
            id: holder

            objectName: "modalContent"
            x: ModalViewSkin.BACKGROUND_MARGIN
            y: ModalViewSkin.CONTENT_TOP
            width: modal.contentWidth
            height: modal.contentHeight
        }
    }

    NumberAnimation {
        id: slideIn

        target: panel
        property: "y"
        to: modal.visibleTop
        duration: ModalViewSkin.ANIMATION_TIME
        easing.type: Easing.OutCubic
        onFinished: modal.frame.slideInEnded()
    }

    NumberAnimation {
        id: slideOut

        target: panel
        property: "y"
        to: modal.height + 1
        duration: ModalViewSkin.ANIMATION_TIME
        easing.type: Easing.InCubic
        onFinished: modal.finish()
    }

    function finish() {
        const frame = modal.frame;
        modal.destroy();
        frame.removed();
    }

    // A resize keeps the panel centred.
    onVisibleTopChanged: if (!slideIn.running && !slideOut.running && !frame.closing) panel.y = visibleTop

    Connections {
        target: modal.frame

        function onClosingChanged() {
            if (!modal.frame.closing)
                return;
            slideIn.stop();
            if (modal.frame.disableAnimations)
                modal.finish();
            else
                slideOut.start();
        }
    }

    Component.onCompleted: {
        const component = Qt.createComponent(frame.contentUrl);
        if (component.status === Component.Error) {
            console.warn(component.errorString());
            return;
        }
        component.createObject(holder, {
            "view": frame.content,
            "width": Qt.binding(() => holder.width),
            "height": Qt.binding(() => holder.height)
        });
        if (!frame.disableAnimations)
            slideIn.start();
        forceActiveFocus();
    }
}
