import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Controls.impl
import Kelvane.Ui

// A push button whose sizes follow the density class and whose icon sits at its right-hand end, 5 px inside the
// edge. The label keeps the place that the standard layout of icon and label gives it.
Button {
    id: control

    readonly property int densityClass: Display.densityClass
    //                                   320  240  other
    readonly property real gap: byDensity(10, 7, 5)
    readonly property real cornerEllipse: byDensity(20, 15, 10)
    readonly property real sidePadding: byDensity(20, 15, 0)
    readonly property real borderWidth: byDensity(2, 1, 1)
    readonly property real defaultWidth: byDensity(64, 48, 32)
    readonly property real defaultHeight: byDensity(86, 65, 36)
    readonly property bool hasIcon: String(icon.source) !== ""
    // What assistive technology reads out; a button that shows only its icon needs one.
    property string accessibleName: text
    // From the icon's right edge to the button's.
    readonly property int iconEndInset: 5

    function byDensity(at320, at240, other) {
        return densityClass === 320 ? at320 : densityClass === 240 ? at240 : other;
    }

    objectName: "iconButton"
    spacing: gap
    leftPadding: sidePadding
    rightPadding: sidePadding
    topPadding: 0
    bottomPadding: 0
    icon.width: Theme.glyph
    icon.height: Theme.glyph
    icon.color: enabled ? Theme.accent : Theme.textDisabled
    font.pixelSize: Theme.fontBody
    Accessible.name: accessibleName

    // Laid out by ids among its parts, so this contentItem is made with the control, not deferred.
    contentItem: Item { // qmllint disable deferred-property-id
        id: content

        readonly property real iconPart: control.hasIcon ? control.icon.width + control.spacing : 0
        // The standard layout centres icon and label together in the room between the paddings.
        readonly property real groupX: Math.max(0, (width - iconPart - label.implicitWidth) / 2)

        implicitWidth: iconPart + label.implicitWidth
        implicitHeight: Math.max(label.implicitHeight, control.hasIcon ? control.icon.height : 0)

        Label {
            id: label

            objectName: "iconButtonLabel"
            x: content.groupX + content.iconPart
            width: Math.min(implicitWidth, content.width - content.iconPart)
            anchors.verticalCenter: parent.verticalCenter
            text: control.text
            font: control.font
            color: control.enabled ? Theme.text : Theme.textDisabled
            textFormat: Text.PlainText
            elide: Text.ElideRight
        }

        IconImage {
            objectName: "iconButtonIcon"
            visible: control.hasIcon
            // In the button's coordinates: the button's width less the icon and the inset.
            x: control.width - (width + control.iconEndInset) - content.x
            anchors.verticalCenter: parent.verticalCenter
            width: control.icon.width
            height: control.icon.height
            sourceSize.width: width
            sourceSize.height: height
            source: control.icon.source
            color: control.icon.color
        }
    }

    background: Rectangle {
        implicitWidth: control.defaultWidth
        implicitHeight: control.defaultHeight
        radius: control.cornerEllipse / 2
        color: control.down ? Theme.surfaceSunken : Theme.surface
        border.color: control.visualFocus ? Theme.focusRing : Theme.border
        border.width: control.visualFocus ? control.borderWidth + 1 : control.borderWidth
    }
}
