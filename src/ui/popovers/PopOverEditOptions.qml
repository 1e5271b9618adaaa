import QtQuick
import Kelvane.Ui

// The option menu: one row a DialogOption, top to bottom, each a button 51 px high. A tapped row hands its option to
// callBack; the caller acts on it and closes the pop-over, which the list never does itself. The caller makes it
// 250 px wide and BUTTONS_HEIGHT px high for each option, and sets callBack and options before showing it.
Item {
    id: menu

    // The height of one option row, in pixels.
    enum Layout { BUTTONS_HEIGHT = 51 }

    // DialogOption records: label and value.
    property var options: []
    property var callBack: null

    signal viewDispose

    objectName: "popOverEditOptions"
    implicitWidth: 250
    implicitHeight: options.length * PopOverEditOptions.BUTTONS_HEIGHT

    NavigationList {
        id: rows

        objectName: "popOverEditOptionRows"
        anchors.fill: parent
        accessibleName: Texts.text("popOver.options")
        interactive: contentHeight > height
        model: menu.options
        delegate: EditOptionRenderer {}
        onUserSelectionChanged: index => {
            if (index >= 0 && index < menu.options.length && menu.callBack)
                menu.callBack(menu.options[index]);
        }
    }
}
