import QtQuick
import Kelvane.Ui

// One choice or several, and a text of the user's own where the field allows it, in a pop-over list. A pick goes to
// the editor; the face shows the value that the row hands back.
Item {
    id: editor

    required property ChoicesFieldEditor view

    objectName: "choicesFieldEditor"
    implicitWidth: 200
    implicitHeight: 65

    DropDownPopOver {
        id: dropDown

        objectName: "choicesDropDown"
        x: 10
        y: 2
        width: editor.width - 20
        height: editor.height - 2 * 2
        accessibleName: editor.view.fieldName
        staticData: true
        fixedPopOverHeight: true
        popOverHeight: 300
        popOverWidth: Display.tablet ? 200 : width
        searchEnabled: false
        selectionMode: editor.view.multiChoice ? "multiple" : "single"
        fillInValue: editor.view.fillIn
        allowDeSelection: !editor.view.required
        options: editor.view.options
        selectedOptions: editor.view.selection
        callBack: function (chosen) { editor.view.chosen(chosen); }
    }
}
