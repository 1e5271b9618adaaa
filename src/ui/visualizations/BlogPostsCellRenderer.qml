import QtQuick
import QtQuick.Controls.Basic
import Kelvane.Ui

// A blog post or a discussion reply: the title, the body without its tags, and the footer with date and author.
// Large rows give the body more lines.
CellRendererBase {
    id: row

    property bool large: false

    objectName: "blogCell"
    implicitHeight: Math.max(Theme.displayRowHeight, column.implicitHeight + 2 * Theme.spacingSmall)
    Accessible.name: title.text

    Column {
        id: column

        parent: row.middle
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2

        Label {
            id: title

            objectName: "cellTitle"
            width: parent.width
            text: row.cell.title || ""
            font.pixelSize: Theme.fontBody
            font.weight: Font.DemiBold
            color: Theme.text
            textFormat: Text.PlainText
            elide: Text.ElideRight
        }

        Label {
            objectName: "cellBody"
            width: parent.width
            visible: text !== ""
            text: row.cell.body || ""
            font.pixelSize: Theme.fontSmall
            color: Theme.text
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            maximumLineCount: row.large ? 4 : 2
            elide: Text.ElideRight
        }

        Label {
            objectName: "cellFooter"
            width: parent.width
            visible: text !== ""
            text: row.cell.footer || ""
            font.pixelSize: Theme.fontCaption
            color: Theme.textSecondary
            textFormat: Text.PlainText
            elide: Text.ElideRight
        }
    }
}
