import QtQuick
import QtQuick.Controls.Basic
import Kelvane.Ui

// The table: one cell a row, drawn by the renderer of the cell's kind, and the paging row last. Only rows near the
// screen have delegates; a page appended keeps the rows shown and the scroll position.
Rectangle {
    id: table

    required property TableVisualization view

    objectName: "tableVisualization"
    color: Theme.surface

    Label {
        objectName: "noItems"
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.spacingHuge
        visible: rows.count === 0
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: Texts.text("noItems")
        color: Theme.textSecondary
        font.pixelSize: Theme.fontBody
    }

    NavigationList {
        id: rows

        objectName: "tableRows"
        accessibleName: Texts.text("visualizationName.TABLE_VISUALIZATION")
        anchors.fill: parent
        interactive: table.view.scrollEnabled
        // Every row that the list holds, on the screen or not, costs each frame of a scroll: rows waiting to be
        // reused leave the scene (below), no row is made ahead of the screen (one made in the background that is no
        // longer wanted once it is done would stay), and there is no current row, which the list would keep.
        reuseItems: true
        cacheBuffer: 0
        currentIndex: -1
        model: table.view.rows
        onUserSelectionChanged: index => {
            if (index >= 0)
                table.view.tap(index);
        }

        // Qt 6.4's Loader cannot make the components of a file that is `pragma ComponentBehavior: Bound`,
        // so this file is unbound, and qmllint of that version reports the ids that its delegates use as
        // unqualified access: that check is off inside them.
        // qmllint disable unqualified
        delegate: Item {
            id: holder

            required property int index
            required property string kind
            required property var cell

            width: ListView.view.width
            height: loader.item ? (loader.item as Item).implicitHeight : Theme.rowHeight
            objectName: "tableRow_" + index
            // Hidden while it waits to be reused, a row is out of the scene that every frame walks.
            ListView.onPooled: visible = false
            ListView.onReused: visible = true

            RendererFactory {
                id: loader

                anchors.fill: parent
                kind: holder.kind
                renderers: ({"more": moreItems, "details": details, "blog": blog, "folder": folder, "common": common})
            }

            MouseArea {
                // Presses, holds and moves go to the view's long press; a tap selects the row.
                anchors.fill: parent
                onPressed: mouse => {
                    const point = mapToItem(table, mouse.x, mouse.y);
                    table.view.press(holder.index, point.x, point.y);
                }
                onPositionChanged: mouse => {
                    const point = mapToItem(table, mouse.x, mouse.y);
                    table.view.move(point.x, point.y);
                }
                onReleased: table.view.release()
                onCanceled: table.view.release()
                onClicked: mouse => {
                    const onIcon = holder.kind !== "more" && mouse.x < Theme.spacing + Theme.iconSmall + Theme.spacingSmall;
                    if (onIcon)
                        table.view.tapImage(holder.index);
                    else if (table.view.popOverOpen)
                        table.view.tap(holder.index);
                    else
                        rows.selectRow(holder.index);
                }
            }

            Component { id: common; CommonCellRenderer { cell: holder.cell; highlighted: rows.selectedIndex === holder.index; large: table.view.rowSize === "large" } }
            Component { id: details; DetailsCellRenderer { cell: holder.cell; highlighted: rows.selectedIndex === holder.index } }
            Component { id: blog; BlogPostsCellRenderer { cell: holder.cell; highlighted: rows.selectedIndex === holder.index; large: table.view.rowSize === "large" } }
            Component { id: folder; TableCellRenderer { cell: holder.cell; highlighted: rows.selectedIndex === holder.index } }
            Component { id: moreItems; MoreItemsRenderer { highlighted: rows.selectedIndex === holder.index } }
        }
        // qmllint enable unqualified
    }

    OptionsPopOver {
        id: options

        visualization: table.view
    }

    Connections {
        target: table.view
        function onOptionsRequested(records, row, customX) {
            options.open(records, rows.itemAtIndex(row), customX);
        }
        function onClosePopOverRequested() {
            options.close();
        }
    }
}
