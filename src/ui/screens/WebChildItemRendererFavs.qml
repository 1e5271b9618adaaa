import QtQuick
import Kelvane.Ui

// A row of the webs-and-lists screen in edit mode: the favourite star in place of the navigation mark.
WebChildItemRenderer {
    id: row

    // The user changed the row's star; the screen hands the row to the presenter.
    signal favoritesToggleEvent

    navigationMark: false

    FavoritesToggleSkin {
        objectName: "favoriteToggle_" + row.data.label
        anchors.fill: parent
        checked: row.data.isFavorite
        favorite: row.data.isFavorite
        Accessible.name: Texts.text("listsView.favorites") + " " + row.data.label
        onToggled: row.favoritesToggleEvent()
    }
}
