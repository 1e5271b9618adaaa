import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Controls.impl
import Kelvane.Ui

// A date, or a date and time: the value formatted on a face that opens the date pop-over when tapped. The pop-over
// reports what its boxes hold when it closes, once the user changed something in it.
Item {
    id: editor

    required property DateFieldEditor view
    property Item popOverRoot: Overlay.overlay

    function open() {
        const popOver = popOverComponent.createObject(popOverRoot) as Popup;
        const content = datePopOverComponent.createObject(popOver.contentItem, {
            "width": 350,
            "height": 150,
            "dateOnly": editor.view.dateOnly,
            "title": editor.view.fieldName,
            "editor": editor.view
        });
        content.setData(editor.view.boxes);
        popOver.closeFunction = function () {
            editor.view.popOverClosed(content.changed, content.day, content.month, content.year, content.hour,
                                      content.minute);
        };
        popOver.buttonClicked = face;
        popOver.setPopOverContent(content, false);
        popOver.show(popOverRoot);
    }

    objectName: "dateFieldEditor"
    implicitWidth: 200
    implicitHeight: Theme.touchTarget + 2 * 2

    Component {
        id: popOverComponent

        PopOver {}
    }

    Component {
        id: datePopOverComponent

        DatePopOver {}
    }

    Button {
        id: face

        objectName: "dateFace"
        x: 10
        width: editor.width - 20
        height: Theme.touchTarget
        anchors.verticalCenter: parent.verticalCenter
        text: editor.view.displayText
        font.pixelSize: Theme.fontBody
        leftPadding: Theme.spacing
        rightPadding: Theme.spacingSmall
        Accessible.role: Accessible.ComboBox
        Accessible.name: editor.view.fieldName
        Accessible.description: text
        onClicked: editor.open()

        // Laid out by ids among its parts, so this contentItem is made with the control, not deferred.
        contentItem: Item { // qmllint disable deferred-property-id
            implicitHeight: caption.implicitHeight

            Label {
                id: caption

                anchors.left: parent.left
                anchors.right: glyph.left
                anchors.rightMargin: face.spacing
                anchors.verticalCenter: parent.verticalCenter
                text: face.text
                font: face.font
                color: Theme.text
                textFormat: Text.PlainText
                // A date with its time in a narrow row shrinks before it is cut.
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: Theme.fontCaption
                elide: Text.ElideRight
            }

            IconImage {
                id: glyph

                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: Theme.glyph
                height: Theme.glyph
                sourceSize.width: width
                sourceSize.height: height
                source: Icons.picture("chevronDown")
                color: Theme.accent
            }
        }

        background: Rectangle {
            radius: Theme.radius
            color: face.down ? Theme.surfaceSunken : Theme.surface
            border.color: face.visualFocus ? Theme.focusRing : Theme.border
            border.width: face.visualFocus ? 2 : Theme.lineWidth
        }
    }
}
