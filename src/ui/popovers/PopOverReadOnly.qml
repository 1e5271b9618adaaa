import QtQuick
import QtQuick.Controls.Basic
import Kelvane.Ui

// A long field value as read-only formatted text that scrolls when it is taller than the area. The value is the
// simple HTML of text fields, shown as fresh markup of its text and formatting alone: nothing in it is fetched.
Item {
    id: readOnly

    property string _text: ""

    signal viewDispose

    // The flag is there for the callers' sake; it changes nothing.
    function setText(text, flag) {
        _text = text === undefined || text === null ? "" : InertHtml.clean(String(text));
    }

    objectName: "popOverReadOnly"
    implicitWidth: 150
    implicitHeight: 200

    Flickable {
        id: area

        objectName: "popOverReadOnlyArea"
        anchors.fill: parent
        clip: true
        contentWidth: width
        contentHeight: shown.implicitHeight
        boundsBehavior: Flickable.StopAtBounds
        Accessible.role: Accessible.Pane
        Accessible.name: shown.text

        ScrollIndicator.vertical: ScrollIndicator {}

        TextEdit {
            id: shown

            objectName: "popOverReadOnlyText"
            width: area.width
            readOnly: true
            selectByMouse: false
            activeFocusOnPress: false
            wrapMode: TextEdit.Wrap
            textFormat: TextEdit.RichText
            text: readOnly._text
            font.pixelSize: Theme.fontBody
            color: Theme.text
            Accessible.name: getText(0, length)
        }
    }
}
