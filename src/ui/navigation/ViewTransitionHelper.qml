import QtQuick
import Kelvane.Ui

// The change of the bottom bar's title area at one navigator action, made into the bar as its transition group and
// gone after it: a picture of the old title area fades out while it slides away by two fifths of the bar's width,
// and the new title area fades in while it slides the same way into its place. Used once, in this order:
// captureBottomBarStartValues() before the action, prepareBottomBarPlay() after it, play() 1 ms later.
Item {
    id: helper

    required property ActionBar bar
    property int duration: Theme.durationTitleTransition
    // "right", or "" which slides as "left".
    property string direction: ""
    property real progress: 0
    property real offset: 0
    property bool _prepared: false
    property bool _done: false

    // Speeds up over the first 70 % of the time and slows down over the rest, without a jump in speed.
    function ease(t) {
        const p = 0.7;
        return t < p ? p * (1 - Math.cos(Math.PI * t / (2 * p)))
                     : p + (1 - p) * Math.sin(Math.PI * (t - p) / (2 * (1 - p)));
    }
    readonly property real eased: ease(progress)

    function captureBottomBarStartValues() {
        if (snapshot.capture(bar.titleGroup, 4)) {
            const at = helper.mapFromItem(null, snapshot.scenePosition.x, snapshot.scenePosition.y);
            snapshot.x = at.x;
            snapshot.y = at.y;
        }
        // The new title must not show at its place before it slides in.
        bar.titleGroup.opacity = 0;
    }

    function prepareBottomBarPlay() {
        offset = (direction === "right" ? -1 : 1) * bar.width / 2.5;
        bar.titleGroup.layer.enabled = true;
        bar.titleShift.x = Qt.binding(() => helper.offset * (1 - helper.eased));
        bar.titleGroup.opacity = Qt.binding(() => helper.eased);
        _prepared = true;
    }

    function play() {
        if (_prepared)
            effect.start();
        else
            finish();
    }

    // Also when the next action comes before this one has ended.
    function finish() {
        if (_done)
            return;
        _done = true;
        effect.stop();
        playing.stop();
        snapshot.release();
        bar.titleShift.x = 0;
        bar.titleGroup.opacity = 1;
        bar.titleGroup.layer.enabled = false;
        destroy();
    }

    objectName: "titleTransition"
    width: bar.width
    height: bar.height
    z: 10
    clip: true

    TitleSnapshot {
        id: snapshot

        objectName: "oldTitlePicture"
        visible: taken
        opacity: 1 - helper.eased
        transform: Translate { x: -helper.offset * helper.eased }
    }

    NumberAnimation {
        id: effect

        target: helper
        property: "progress"
        from: 0
        to: 1
        duration: helper.duration
        // To qmllint 6.4 Qt.callLater is a property of unknown kind (its fault): no type check here.
        onFinished: Qt.callLater(helper.finish) // qmllint disable type
    }

    Timer {
        id: playing

        interval: 1
        onTriggered: helper.play()
    }

    function playSoon() {
        playing.start();
    }
}
