import QtQuick
import Kelvane.Ui

// One choice or several, and a text of the user's own where the field allows it, in a pop-over list. A pick goes to
// the editor; the face shows the value that the row hands back.
Item {
    id: editor

    // In pixels: the editor's height and the margin above and below its drop-down.
    enum Layout { CHOICES_EDIT_HEIGHT = 65, VERTICAL_MARGIN = 2 }

    required property ChoicesFieldEditor view

    objectName: "choicesFieldEditor"
    implicitWidth: 200
    implicitHeight: ChoicesFieldEditorLayout.CHOICES_EDIT_HEIGHT

    DropDownPopOver {
        id: dropDown

        objectName: "choicesDropDown"
        x: 10
        y: ChoicesFieldEditorLayout.VERTICAL_MARGIN
        width: editor.width - 20
        height: editor.height - 2 * ChoicesFieldEditorLayout.VERTICAL_MARGIN
        accessibleName: editor.view.fieldName
        staticData: true
        fixedPopOverHeight: true
        popOverHeight: 300
        popOverWidth: Display.tablet ? 200 : width
        searchEnabled: false
        selectionMode: editor.view.multiChoice ? PopOverList.SELECTION_MODE_MULTIPLE : PopOverList.SELECTION_MODE_SINGLE
        fillInValue: editor.view.fillIn
        allowDeSelection: !editor.view.required
        options: editor.view.options
        selectedOptions: editor.view.selection
        callBack: function (chosen) { editor.view.chosen(chosen); }
    }
}
