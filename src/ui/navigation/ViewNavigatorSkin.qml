pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Kelvane.Ui

// A navigator on screen: the top bar of the active view, its stack, and the bottom bar under views that offer
// bottom-bar controls. Pushes slide in from the side, dialogs slide up and back down.
Item {
    id: pane

    required property ViewNavigator navigator
    // The bar's height, for placing the synchronisation notice just above it.
    readonly property real bottomBarHeight: bottomBar.visible ? bottomBar.height : 0
    readonly property ViewEntry active: navigator.activeEntry
    // The top bar's navigation controls: the navigator pop-over points at them.
    readonly property Item topBarNavigation: topBar.navigationArea

    property int _mode: ViewNavigator.Slide

    function transitionFor(mode) {
        return mode === ViewNavigator.Immediate ? StackView.Immediate : StackView.Transition;
    }

    ActionBar {
        id: topBar

        objectName: "topBar"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        z: 2
        title: pane.active ? pane.active.title : ""
        navigationActions: pane.active ? pane.active.navigationActions : []
        actionActions: pane.active ? pane.active.actionActions : []
        iconOnly: pane.width < 400
    }

    StackView {
        id: stack

        objectName: "viewStack"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: topBar.bottom
        anchors.bottom: bottomBar.visible ? bottomBar.top : parent.bottom
        clip: true

        pushEnter: Transition {
            NumberAnimation { property: "x"; from: pane._mode === ViewNavigator.SlideUp ? 0 : stack.width; to: 0; duration: 250; easing.type: Easing.OutCubic }
            NumberAnimation { property: "y"; from: pane._mode === ViewNavigator.SlideUp ? stack.height : 0; to: 0; duration: 250; easing.type: Easing.OutCubic }
        }
        pushExit: Transition {
            NumberAnimation { property: "x"; from: 0; to: pane._mode === ViewNavigator.SlideUp ? 0 : -stack.width / 3; duration: 250; easing.type: Easing.OutCubic }
        }
        popEnter: Transition {
            NumberAnimation { property: "x"; from: pane._mode === ViewNavigator.SlideDown ? 0 : -stack.width / 3; to: 0; duration: 250; easing.type: Easing.OutCubic }
        }
        popExit: Transition {
            NumberAnimation { property: "x"; from: 0; to: pane._mode === ViewNavigator.SlideDown ? 0 : stack.width; duration: 250; easing.type: Easing.OutCubic }
            NumberAnimation { property: "y"; from: 0; to: pane._mode === ViewNavigator.SlideDown ? stack.height : 0; duration: 250; easing.type: Easing.OutCubic }
        }
    }

    Component {
        id: wrapperComponent

        ViewWrapper {
            StackView.onRemoved: {
                pane.navigator.discard(entry);
                destroy();
            }
        }
    }

    // Views pushed before the layout existed.
    Component.onCompleted: {
        for (let i = 0; i < navigator.depth; ++i)
            stack.push(wrapperComponent.createObject(stack, {"entry": navigator.entryAt(i)}), {}, StackView.Immediate);
    }

    property var _titleTransition: null

    Component {
        id: titleTransitionComponent

        ViewTransitionHelper {}
    }

    // Before the action: the old title area's picture. A push with the default slide moves the titles to the left,
    // every other action to the right.
    function startTitleTransition(direction) {
        if (_titleTransition)
            _titleTransition.finish();
        _titleTransition = titleTransitionComponent.createObject(bottomBar, {"bar": bottomBar, "direction": direction});
        _titleTransition.captureBottomBarStartValues();
        // To qmllint 6.4 Qt.callLater is a property of unknown kind (its fault): no type check here.
        Qt.callLater(playTitleTransition); // qmllint disable type
    }

    // After the action, once the bar shows the new view's controls.
    function playTitleTransition() {
        if (!_titleTransition)
            return;
        _titleTransition.prepareBottomBarPlay();
        _titleTransition.playSoon();
    }

    Connections {
        target: pane.navigator

        function onPushed(entry, transition) {
            pane.startTitleTransition(transition === ViewNavigator.Slide ? "" : "right");
            pane._mode = transition;
            const item = wrapperComponent.createObject(stack, {"entry": entry});
            stack.push(item, {}, pane.transitionFor(transition));
        }

        function onPopped(count, transition) {
            pane.startTitleTransition("right");
            pane._mode = transition;
            const target = stack.get(Math.max(0, stack.depth - 1 - count), StackView.DontLoad);
            stack.pop(target, pane.transitionFor(transition));
        }
    }

    // While views slide, taps wait: a second quick tap never lands on the view that is coming or going.
    MouseArea {
        objectName: "transitionTouchStop"
        anchors.fill: parent
        z: 10
        visible: stack.busy
        acceptedButtons: Qt.AllButtons
    }

    ActionBar {
        id: bottomBar

        objectName: "bottomBar"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        bottomEdge: true
        visible: pane.active ? pane.active.bottomBarVisible : false
        navigationActions: pane.active ? pane.active.bottomNavigation : []
        titleActions: pane.active ? pane.active.bottomTitle : []
        actionActions: pane.active ? pane.active.bottomAction : []
        iconOnly: true
    }
}
