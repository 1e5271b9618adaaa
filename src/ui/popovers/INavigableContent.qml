import QtQuick

// A pop-over content that brings a bar of its own: the pop-over shows its title between its navigation control on
// the left and its action control on the right, over the top band that the content keeps free for them.
Item {
    // Nothing reads it: a pop-over content never fills the screen.
    property bool isFullScrenn: false
    property string title: ""
    property Item navigationContent: null
    property Item actionContent: null
}
