import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Controls.impl
import Kelvane.Ui

// One of two push buttons side by side, drawn from pictures: the released picture, the pressed picture, and a base
// picture in the states that have none of their own.
Button {
    id: control

    required property url skinUp
    required property url skinDown
    required property url basePicture

    state: !enabled ? "disabled" : down ? "down" : hovered ? "over" : "up"
    font.pixelSize: Theme.fontSmall
    horizontalPadding: Theme.spacing
    verticalPadding: Theme.spacingTiny
    Accessible.name: text

    contentItem: IconLabel {
        spacing: control.spacing
        display: control.display
        icon: control.icon
        text: control.text
        font: control.font
        color: !control.enabled ? Theme.textDisabled : control.down ? Theme.textOnAccent : Theme.accent
    }

    // Laid out by ids among its parts, so this background is made with the control, not deferred.
    background: Item { // qmllint disable deferred-property-id
        implicitWidth: 96
        implicitHeight: Theme.touchTarget

        BorderImage {
            id: face

            objectName: "segmentBackground"
            anchors.fill: parent
            source: control.basePicture
            border.left: 10
            border.right: 10
            border.top: 10
            border.bottom: 10
        }
    }

    states: [
        State {
            name: "disabled"
        },
        State {
            name: "down"
            PropertyChanges {
                target: face
                source: control.skinDown
            }
        },
        State {
            name: "over"
        },
        State {
            name: "up"
            PropertyChanges {
                target: face
                source: control.skinUp
            }
        }
    ]
}
