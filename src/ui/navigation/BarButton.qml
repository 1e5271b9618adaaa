import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Controls.impl
import Kelvane.Ui

// One control of a bar, drawn from its action: the caption, or the icon alone where the bar is narrow.
Button {
    id: control

    required property BarAction barAction
    // Show the icon without the caption (bottom bars, narrow top bars).
    property bool iconOnly: false
    property color tint: Theme.accent

    readonly property bool hasIcon: barAction && barAction.icon !== ""

    objectName: barAction ? barAction.name : ""
    visible: barAction ? barAction.visible : false
    enabled: barAction ? barAction.enabled : false
    text: barAction ? barAction.text : ""
    implicitHeight: Theme.touchTarget
    implicitWidth: Math.max(Theme.touchTarget, implicitContentWidth + leftPadding + rightPadding)
    leftPadding: iconOnly ? Theme.spacingSmall : Theme.spacing
    rightPadding: leftPadding
    topPadding: 0
    bottomPadding: 0
    font.pixelSize: Theme.fontBody
    font.weight: barAction && barAction.emphasised ? Font.DemiBold : Font.Normal
    Accessible.role: Accessible.Button
    Accessible.name: text
    onClicked: barAction.trigger()

    contentItem: Row {
        spacing: Theme.spacingTiny

        IconImage {
            anchors.verticalCenter: parent.verticalCenter
            visible: control.hasIcon
            width: Theme.glyph
            height: Theme.glyph
            sourceSize.width: width
            sourceSize.height: height
            source: control.hasIcon ? Icons.picture(control.barAction.icon) : ""
            color: control.enabled ? control.tint : Theme.textDisabled
        }

        Label {
            anchors.verticalCenter: parent.verticalCenter
            visible: !control.iconOnly || !control.hasIcon
            text: control.text
            font: control.font
            color: control.enabled ? control.tint : Theme.textDisabled
            textFormat: Text.PlainText
            elide: Text.ElideRight
        }
    }

    background: Rectangle {
        radius: Theme.radius
        color: control.down ? Theme.pressedControl : "transparent"
    }
}
