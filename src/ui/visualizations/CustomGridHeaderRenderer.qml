import QtQuick
import QtQuick.Controls.Basic
import Kelvane.Ui

// A column header of the grid: the field's display name on a gradient, cut to one line. The grid never sorts, so no
// sort mark shows.
Item {
    id: header

    property string text: ""
    property int maxDisplayedLines: 1

    objectName: "gridHeader"
    Accessible.role: Accessible.ColumnHeader
    Accessible.name: text

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.surfaceSunken }
            GradientStop { position: 1; color: Theme.sectionHeader }
        }

        Rectangle {
            anchors.right: parent.right
            width: Theme.lineWidth
            height: parent.height
            color: Theme.divider
        }

        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: Theme.lineWidth
            color: Theme.border
        }
    }

    Label {
        anchors.fill: parent
        anchors.leftMargin: Theme.spacingTiny
        anchors.rightMargin: Theme.spacingTiny
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: header.text
        maximumLineCount: header.maxDisplayedLines
        font.pixelSize: Theme.fontSmall
        font.weight: Font.DemiBold
        color: Theme.textSecondary
        textFormat: Text.PlainText
        elide: Text.ElideRight
    }
}
