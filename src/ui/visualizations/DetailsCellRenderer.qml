pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Kelvane.Ui

// Contacts, tasks, events and rows of generic lists: the title with its companion at the top, then four name and
// value pairs in two lines of two. A text longer than 100 characters is cut there, and each is elided to its field.
CellRendererBase {
    id: row

    enum Limits { TRUNCATE_MAX_CHARS = 100 }

    function fitted(text) {
        const value = text || "";
        const most = DetailsCellRenderer.TRUNCATE_MAX_CHARS;
        return value.length > most ? value.substring(0, most) : value;
    }

    objectName: "detailsCell"
    implicitHeight: Theme.spacingSmall * 2 + title.implicitHeight + Theme.spacingTiny + 2 * Math.round(sample.implicitHeight * 1.25) + Theme.spacingTiny
    Accessible.name: title.text

    Label {
        id: sample

        visible: false
        text: "jM"
        font.pixelSize: Theme.fontCaption
    }

    Label {
        id: title

        objectName: "cellTitle"
        parent: row.middle
        y: Theme.spacingSmall
        width: parent.width
        text: (row.cell.title || "") + (row.cell.companion ? "  " + row.cell.companion : "")
        font.pixelSize: Theme.fontBody
        font.weight: Font.DemiBold
        color: Theme.text
        textFormat: Text.PlainText
        elide: Text.ElideRight
    }

    Grid {
        parent: row.middle
        anchors.left: parent.left
        anchors.right: parent.right
        y: title.y + title.height + Theme.spacingTiny
        columns: 2
        columnSpacing: Theme.spacingSmall

        Repeater {
            model: 4

            delegate: Row {
                id: pair

                required property int index
                readonly property real half: (row.middle.width - Theme.spacingSmall) / 2

                width: half
                height: Math.round(sample.implicitHeight * 1.25)
                // A name that fills its part would otherwise run into its value.
                spacing: Theme.spacingTiny

                Label {
                    objectName: "detailName_" + pair.index
                    width: pair.half * 0.4 - pair.spacing
                    text: row.fitted(row.cell.names ? row.cell.names[pair.index] : "")
                    font.pixelSize: Theme.fontCaption
                    color: Theme.textSecondary
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                }

                Label {
                    objectName: "detailValue_" + pair.index
                    width: pair.half * 0.6
                    text: row.fitted(row.cell.values ? row.cell.values[pair.index] : "")
                    font.pixelSize: Theme.fontCaption
                    color: Theme.text
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                }
            }
        }
    }
}
