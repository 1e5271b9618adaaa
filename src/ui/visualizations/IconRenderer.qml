import QtQuick
import Kelvane.Ui

// The icon cell of the grid: the row's icon centred, 2 px left of the middle, with the checked-out mark over its
// lower right corner. A cell reused for a row without the mark hides it.
Item {
    id: cell

    property url img
    property url checkoutImg

    objectName: "iconRenderer"

    Image {
        id: icon

        width: Theme.iconSmall
        height: Theme.iconSmall
        x: (cell.width - width) / 2 - 2
        y: (cell.height - height) / 2
        sourceSize.width: 64
        sourceSize.height: 64
        source: cell.img
        asynchronous: true
    }

    Image {
        objectName: "checkedOutMark"
        visible: String(cell.checkoutImg) !== ""
        width: Theme.badge
        height: Theme.badge
        x: icon.x + icon.width - 12
        y: icon.y + icon.height - 10
        source: cell.checkoutImg
        sourceSize.width: width * 2
        sourceSize.height: height * 2
    }
}
