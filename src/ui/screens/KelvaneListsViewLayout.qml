import QtQuick
import QtQuick.Controls.Basic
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
        delegate: RendererFactory {
            required property int index
            required property var modelData

            width: ListView.view.width
            kind: modelData.kind === "header" ? "header" : screen.view.favoritesSkin ? "favorite" : "child"
            renderers: ({"header": headerRow, "child": childRow, "favorite": favoriteRow})
        }
        // qmllint enable unqualified
    }

    // qmllint disable unqualified
    Component {
        id: headerRow

        // From the delegate that loads this item, which qmllint sees only as an item.
        ListHeader { label: parent.modelData.label } // qmllint disable type
    }

    Component {
        id: childRow

        // From the delegate that loads this item, which qmllint sees only as an item.
        WebChildItemRenderer {
            data: parent.modelData // qmllint disable type
            highlighted: rows.selectedIndex === parent.index // qmllint disable type
            onClicked: rows.selectRow(parent.index) // qmllint disable type
        }
    }

    Component {
        id: favoriteRow

        // From the delegate that loads this item, which qmllint sees only as an item.
        WebChildItemRendererFavs {
            data: parent.modelData // qmllint disable type
            highlighted: rows.selectedIndex === parent.index // qmllint disable type
            onClicked: rows.selectRow(parent.index) // qmllint disable type
            onFavoritesToggleEvent: screen.view.favoriteToggled(parent.index) // qmllint disable type
        }
    }
    // qmllint enable unqualified
}
