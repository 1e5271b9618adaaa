import QtQuick
import QtQuick.Controls.Basic
import Kelvane.Ui

// A row of the option pop-over: one button filling the row with the option's label. The row draws nothing of its
// own beyond the button's pressed look.
Item {
    id: row

    // A DialogOption: its label is shown.
    required property var modelData
    required property int index

    objectName: "editOptionRenderer"
    width: ListView.view ? ListView.view.width : implicitWidth
    implicitWidth: button.implicitWidth
    height: PopOverEditOptions.BUTTONS_HEIGHT

    Button {
        id: button

        objectName: "editOptionButton"
        anchors.fill: parent
        text: row.modelData ? row.modelData.label : ""
        font.pixelSize: Theme.fontBody
        leftPadding: Theme.spacingLarge
        rightPadding: Theme.spacingLarge
        topPadding: 2
        bottomPadding: 2
        Accessible.name: text
        onClicked: {
            const view = row.ListView.view;
            if (view && view.selectRow)
                view.selectRow(row.index);
        }

        contentItem: Label {
            text: button.text
            font: button.font
            color: Theme.text
            textFormat: Text.PlainText
            // A long option takes a second line before it is cut.
            wrapMode: Text.Wrap
            maximumLineCount: 2
            lineHeight: 0.9
            elide: Text.ElideRight
            verticalAlignment: Text.AlignVCenter
        }

        background: Rectangle {
            color: button.down ? Theme.pressedControl : "transparent"

            Rectangle {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                height: Theme.lineWidth
                color: Theme.divider
            }
        }
    }
}
