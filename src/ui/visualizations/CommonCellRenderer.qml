import QtQuick
import QtQuick.Controls.Basic
import Kelvane.Ui

// A document or any item no other cell takes: the title with its version tag, the modification line at the top right
// on a tablet, the description under them in at most two lines, and the checked-out mark on the icon.
CellRendererBase {
    id: row

    property bool large: false

    objectName: "commonCell"
    checkedOut: cell.checkedOut === true
    implicitHeight: Math.max(Theme.displayRowHeight, column.implicitHeight + 2 * Theme.spacingSmall)
    Accessible.name: title.text

    Column {
        id: column

        parent: row.middle
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2

        Item {
            width: parent.width
            height: title.implicitHeight

            Label {
                id: title

                objectName: "cellTitle"
                width: Math.min(implicitWidth, parent.width - (version.visible ? version.width + Theme.spacingSmall : 0)
                                - (created.visible ? created.width + Theme.spacingSmall : 0))
                text: row.cell.title || ""
                font.pixelSize: Theme.fontBody
                font.weight: Font.DemiBold
                color: Theme.text
                textFormat: Text.PlainText
                elide: Text.ElideRight
            }

            Label {
                id: version

                objectName: "versionDisplay"
                anchors.left: title.right
                anchors.leftMargin: Theme.spacingSmall
                anchors.baseline: title.baseline
                visible: text !== ""
                text: row.cell.versioning || ""
                font.pixelSize: Theme.fontCaption
                color: Theme.textSecondary
                textFormat: Text.PlainText
            }

            Label {
                id: created

                objectName: "createdDisplay"
                anchors.right: parent.right
                anchors.baseline: title.baseline
                visible: Display.tablet && text !== ""
                text: row.cell.created || ""
                font.pixelSize: Theme.fontCaption
                color: Theme.textSecondary
                textFormat: Text.PlainText
            }
        }

        Label {
            objectName: "cellMessage"
            width: parent.width
            visible: text !== ""
            text: row.cell.subTitle || ""
            font.pixelSize: Theme.fontSmall
            color: Theme.textSecondary
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            maximumLineCount: row.large ? 4 : 2
            elide: Text.ElideRight
        }
    }
}
