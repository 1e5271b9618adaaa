import QtQuick
import QtQuick.Controls.Basic
import Kelvane.Ui

// The favourite star of a row in edit mode: the selected or the unselected mark, without a frame of its own.
ToolButton {
    id: toggle

    // Whether the mark shows as selected; the row's own record says so, not the toggle's momentary state.
    property bool favorite: checked

    checkable: true
    Accessible.role: Accessible.CheckBox
    contentItem: Image {
        source: toggle.favorite ? Icons.selectedIconClass : Icons.unselectedIconClass
        sourceSize.width: 48
        sourceSize.height: 48
        fillMode: Image.PreserveAspectFit
    }
    background: Item {}
}
