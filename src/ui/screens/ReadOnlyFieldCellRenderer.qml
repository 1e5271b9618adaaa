import QtQuick
import QtQuick.Controls.Basic
import Kelvane.Ui

// A read-only field row: the name in the first 30 % of the row and the value after it, each on one line and cut at
// its column's edge; the line breaks of a value become blanks, so that it stays on its line. While pressed or
// selected a shade covers the row.
Item {
    id: row

    property string fieldName: ""
    property string fieldValue: ""
    property bool highlighted: false
    property int rowIndex: -1
    readonly property bool pressed: area.pressed

    signal tapped

    implicitHeight: Theme.rowHeight
    Accessible.role: Accessible.ListItem
    Accessible.name: fieldName + " " + fieldValue

    Rectangle {
        anchors.fill: parent
        visible: row.pressed || row.highlighted
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.pressedShadeTop }
            GradientStop { position: 1; color: Theme.pressedShadeBottom }
        }
    }

    Label {
        objectName: "fieldName"
        x: 5 + Theme.spacingSmall
        width: row.width * 0.3 - Theme.spacingSmall
        anchors.verticalCenter: parent.verticalCenter
        text: row.fieldName
        font.pixelSize: Theme.fontSmall
        color: Theme.textSecondary
        textFormat: Text.PlainText
        wrapMode: Text.NoWrap
        maximumLineCount: 1
        clip: true
    }

    Label {
        objectName: "fieldValue"
        x: row.width * 0.3 + 10
        width: row.width * 0.7 - 5 - 10
        anchors.verticalCenter: parent.verticalCenter
        text: row.fieldValue.replace(/[\r\n\u2028\u2029]+/g, " ")
        font.pixelSize: Theme.fontBody
        color: Theme.text
        textFormat: Text.PlainText
        wrapMode: Text.NoWrap
        maximumLineCount: 1
        clip: true
    }

    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: Theme.lineWidth
        color: Theme.divider
    }

    MouseArea {
        id: area

        anchors.fill: parent
        onClicked: row.tapped()
    }
}
