import QtQuick
import QtQuick.Controls.Basic
import Kelvane.Ui

// The grid: an icon column and one text column a field of the list view, rows of 50 px under a header of 30 px, in
// alternating colours. It ends below its last row when the rows are fewer than the height; wider than the screen,
// it scrolls sideways with its header. Only rows near the screen have delegates.
Rectangle {
    id: grid

    required property GridVisualization view

    readonly property int rowHeight: 50
    readonly property int headerHeight: 30
    readonly property real columnsWidth: {
        let total = rowHeight;
        for (let i = 0; i < view.columnWidths.length; ++i)
            total += view.columnWidths[i];
        return total;
    }

    objectName: "gridVisualization"
    color: Theme.window
    onWidthChanged: view.viewWidth = width
    Component.onCompleted: view.viewWidth = width

    // The long-press menu is centred on the view's middle by the stage's width, which a turn of the device changes.
    Binding {
        target: grid.view
        property: "stageWidth"
        value: grid.Window.window ? grid.Window.window.width : grid.width
    }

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

    CustomDataGridSkin {
        id: skin

        anchors.fill: parent

        Flickable {
            id: sideways

            objectName: "gridSideways"
            anchors.fill: parent
            contentWidth: Math.max(width, grid.columnsWidth)
            contentHeight: height
            flickableDirection: Flickable.HorizontalFlick
            boundsBehavior: Flickable.StopAtBounds
            interactive: grid.view.scrollEnabled && contentWidth > width
            clip: true

            ScrollIndicator.horizontal: ScrollIndicator {}

            ListView {
                id: rows

                objectName: "gridRows"
                width: sideways.contentWidth
                height: Math.min(sideways.height, count * grid.rowHeight + grid.headerHeight + 1)
                clip: true
                interactive: grid.view.scrollEnabled
                boundsBehavior: Flickable.StopAtBounds
                // As in the table: rows waiting to be reused out of the scene, none made ahead of the screen and no
                // current row, since every row held costs each frame of a scroll.
                reuseItems: true
                cacheBuffer: 0
                currentIndex: -1
                model: grid.view.rows
                headerPositioning: ListView.OverlayHeader
                Accessible.role: Accessible.Table
                Accessible.name: Texts.text("visualizationName.GRID_VISUALIZATION")

                ScrollIndicator.vertical: ScrollIndicator {}

                // Qt 6.4 cannot make the delegates of a `pragma ComponentBehavior: Bound` file again after a reset of
                // their model ("Component is not ready"), so this file is unbound, and qmllint of that version reports
                // the ids that its delegates use as unqualified access: that check is off inside them.
                // qmllint disable unqualified
                header: Row {
                    z: 2

                    Rectangle {
                        width: grid.rowHeight
                        height: grid.headerHeight
                        color: Theme.surfaceSunken

                        Rectangle {
                            anchors.bottom: parent.bottom
                            width: parent.width
                            height: Theme.lineWidth
                            color: Theme.border
                        }
                    }

                    Repeater {
                        model: grid.view.columnNames

                        delegate: CustomGridHeaderRenderer {
                            required property int index
                            required property string modelData

                            width: grid.view.columnWidths[index]
                            height: grid.headerHeight
                            text: modelData
                        }
                    }
                }

                delegate: Rectangle {
                    id: row

                    required property int index
                    required property url img
                    required property url checkoutImg
                    required property bool moreItems
                    required property var texts

                    objectName: "gridRow_" + index
                    ListView.onPooled: visible = false
                    ListView.onReused: visible = true
                    width: rows.width
                    height: grid.rowHeight
                    color: skin.rowColor(index)

                    Rectangle {
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        height: Theme.lineWidth
                        color: Theme.divider
                    }

                    IconRenderer {
                        width: grid.rowHeight
                        height: grid.rowHeight
                        img: row.img
                        checkoutImg: row.checkoutImg
                    }

                    Row {
                        x: grid.rowHeight

                        Repeater {
                            model: grid.view.columnNames.length

                            delegate: CustomGridItemRenderer {
                                id: cell

                                required property int index

                                objectName: "gridCell_" + row.index + "_" + index
                                width: grid.view.columnWidths[index]
                                height: grid.rowHeight
                                text: row.texts[index] !== undefined ? row.texts[index] : ""
                                accent: row.moreItems

                                MouseArea {
                                    anchors.fill: parent
                                    onPressed: mouse => {
                                        const point = mapToItem(grid, mouse.x, mouse.y);
                                        grid.view.press(row.index, point.x, point.y);
                                    }
                                    onPositionChanged: mouse => {
                                        const point = mapToItem(grid, mouse.x, mouse.y);
                                        grid.view.move(point.x, point.y);
                                    }
                                    onReleased: grid.view.release()
                                    onCanceled: grid.view.release()
                                    onClicked: grid.view.tap(row.index)
                                }
                            }
                        }
                    }
                }
                // qmllint enable unqualified
            }
        }
    }

    OptionsPopOver {
        id: options

        visualization: grid.view
    }

    Connections {
        target: grid.view
        function onOptionsRequested(records, row, customX) {
            options.open(records, rows.itemAtIndex(row), customX);
        }
        function onClosePopOverRequested() {
            options.close();
        }
    }
}
