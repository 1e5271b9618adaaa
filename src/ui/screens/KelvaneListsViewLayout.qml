import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Controls.impl
import Kelvane.Ui

// One web level: the favourites bar, then the sub-sites and the lists and libraries in two sections. In edit mode
// every row carries a star in place of its navigation mark.
Rectangle {
    id: screen

    required property KelvaneListsView view

    objectName: "listsView"
    color: Theme.window

    Rectangle {
        id: favoritesBar

        objectName: "favoritesBar"
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.topMargin: visible ? Theme.spacing : 0
        visible: screen.view.favoritesBarVisible
        width: Math.min(parent.width - 2 * Theme.spacingLarge, 360)
        height: visible ? Theme.touchTarget - 8 : 0
        radius: height / 2
        color: Theme.surfaceSunken
        border.color: Theme.divider

        Row {
            anchors.fill: parent
            anchors.margins: 3

            Repeater {
                model: [Texts.text("listsView.all"), Texts.text("listsView.favorites")]

                // Qt 6.4's Loader cannot make the components of a file that is `pragma ComponentBehavior: Bound`,
                // so this file is unbound, and qmllint of that version reports the ids that its delegates use as
                // unqualified access: that check is off inside them.
                // qmllint disable unqualified
                delegate: AbstractButton {
                    id: entry

                    required property int index
                    required property string modelData
                    readonly property bool chosen: (index === 1) === screen.view.showFavorites

                    objectName: index === 0 ? "allEntry" : "favoritesEntry"
                    width: (favoritesBar.width - 6) / 2
                    height: favoritesBar.height - 6
                    checkable: false
                    Accessible.role: Accessible.PageTab
                    Accessible.name: modelData
                    Accessible.selected: chosen
                    onClicked: if (!chosen) screen.view.favoritesBarChosen(index)

                    background: Rectangle {
                        radius: height / 2
                        color: entry.chosen ? Theme.surface : entry.down ? Theme.pressedControl : "transparent"
                        border.color: entry.chosen ? Theme.divider : "transparent"
                    }
                    contentItem: Label {
                        text: entry.modelData
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        font.pixelSize: Theme.fontSmall
                        font.weight: entry.chosen ? Font.DemiBold : Font.Normal
                        color: entry.chosen ? Theme.accent : Theme.textSecondary
                        elide: Text.ElideRight
                    }
                }
                // qmllint enable unqualified
            }
        }
    }

    Label {
        objectName: "emptyLevel"
        anchors.centerIn: rows
        width: rows.width - 2 * Theme.spacingHuge
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        visible: rows.count === 0
        text: Texts.text("noItems")
        color: Theme.textSecondary
        font.pixelSize: Theme.fontBody
    }

    NavigationList {
        id: rows

        objectName: "webChildren"
        accessibleName: screen.view.title
        anchors.top: favoritesBar.bottom
        anchors.topMargin: Theme.spacingSmall
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        model: screen.view.rows
        onUserSelectionChanged: index => {
            if (index >= 0)
                screen.view.rowTapped(index);
        }

        // qmllint disable unqualified
        delegate: Loader {
            required property int index
            required property var modelData

            width: ListView.view.width
            sourceComponent: modelData.kind === "header" ? headerRow : childRow
        }
        // qmllint enable unqualified
    }

    // qmllint disable unqualified
    Component {
        id: headerRow

        // ListHeader: a caption without a selection highlight, taller at the higher densities.
        Rectangle {
            // From the delegate that loads this item, which qmllint sees only as an item.
            readonly property var row: parent.modelData // qmllint disable type
            objectName: "listHeader"
            implicitHeight: Math.max(Display.densityClass >= 320 ? 60 : Display.densityClass >= 240 ? 45 : 30, 36)
            color: Theme.window

            Label {
                anchors.left: parent.left
                anchors.leftMargin: Display.widthForCurrentDpi(15)
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.bottomMargin: Theme.spacingTiny
                text: parent.row.label
                font.pixelSize: Theme.fontSmall
                font.weight: Font.DemiBold
                font.capitalization: Font.AllUppercase
                color: Theme.textSecondary
                elide: Text.ElideRight
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
        }
    }

    Component {
        id: childRow

        // WebChildItemRenderer, and with the star WebChildItemRendererFavs.
        ItemDelegate {
            id: row

            // From the delegate that loads this item, which qmllint sees only as an item.
            readonly property var data: parent.modelData // qmllint disable type
            readonly property int position: parent.index // qmllint disable type

            objectName: (data.kind === "web" ? "webRow_" : "listRow_") + data.label
            implicitHeight: Theme.displayRowHeight
            highlighted: rows.selectedIndex === position
            Accessible.name: data.label
            onClicked: rows.selectRow(position)

            background: Rectangle {
                color: row.down || row.highlighted ? Theme.selectedRow : Theme.surface
                Rectangle {
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    anchors.leftMargin: Theme.spacingLarge + Theme.iconSmall + Theme.spacing
                    height: Theme.lineWidth
                    color: Theme.divider
                }
            }

            // Laid out by ids among its parts, so this contentItem is made with the control, not deferred.
            contentItem: Item { // qmllint disable deferred-property-id
                Image {
                    id: icon

                    anchors.verticalCenter: parent.verticalCenter
                    x: Theme.spacingTiny
                    width: Theme.iconSmall + 8
                    height: width
                    sourceSize.width: 64
                    sourceSize.height: 64
                    source: row.data.icon
                    asynchronous: true

                    Image {
                        // The placeholder while the icon loads.
                        anchors.fill: parent
                        visible: icon.status !== Image.Ready
                        source: Icons.list101
                        sourceSize.width: 64
                        sourceSize.height: 64
                    }

                    Image {
                        objectName: "offlineBadge"
                        visible: row.data.hasOfflineSupport
                        width: Theme.badge
                        height: Theme.badge
                        x: icon.width - width / 2
                        y: icon.height - height / 2
                        source: Icons.listOfflineSupportDecorator
                        sourceSize.width: width * 2
                        sourceSize.height: height * 2
                    }
                }

                Column {
                    anchors.left: icon.right
                    anchors.leftMargin: Theme.spacing
                    anchors.right: trailing.left
                    anchors.rightMargin: Theme.spacingSmall
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 2

                    Label {
                        width: parent.width
                        text: row.data.label
                        font.pixelSize: Theme.fontBody
                        color: Theme.text
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                    }

                    Label {
                        width: parent.width
                        visible: text !== ""
                        text: row.data.description
                        font.pixelSize: Theme.fontSmall
                        color: Theme.textSecondary
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                    }
                }

                Item {
                    id: trailing

                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    width: Theme.touchTarget
                    height: Theme.touchTarget

                    IconImage {
                        anchors.centerIn: parent
                        visible: !screen.view.favoritesSkin
                        width: Theme.decorator
                        height: Theme.decorator
                        sourceSize.width: width
                        sourceSize.height: height
                        source: Icons.navigationCellDecorator
                        color: Theme.textSecondary
                    }

                    FavoritesToggleSkin {
                        objectName: "favoriteToggle_" + row.data.label
                        anchors.fill: parent
                        visible: screen.view.favoritesSkin
                        checked: row.data.isFavorite
                        favorite: row.data.isFavorite
                        Accessible.name: Texts.text("listsView.favorites") + " " + row.data.label
                        onToggled: screen.view.favoriteToggled(row.position)
                    }
                }
            }
        }
    }
    // qmllint enable unqualified
}
