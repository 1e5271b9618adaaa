import QtQuick
import Kelvane.Ui

// Items of another list, or people and groups, picked in a pop-over list whose rows the editor's presenter hands in
// at each opening. Lookups search on the server, people among the rows shown.
Item {
    id: editor

    required property LookupFieldEditor view

    objectName: editor.view.people ? "peopleAndGroupsFieldEditor" : "lookupFieldEditor"
    implicitWidth: 200
    implicitHeight: 65

    DropDownPopOver {
        id: dropDown

        objectName: "lookupDropDown"
        x: 10
        y: 2
        width: editor.width - 20
        height: editor.height - 2 * 2
        accessibleName: editor.view.fieldName
        staticData: false
        fixedPopOverHeight: true
        popOverHeight: 300
        popOverWidth: Display.tablet ? 200 : width
        searchEnabled: true
        selectionMode: editor.view.lookUpMulti ? PopOverList.SELECTION_MODE_MULTIPLE : PopOverList.SELECTION_MODE_SINGLE
        allowDeSelection: !editor.view.required
        selectedOptions: editor.view.selection
        callBack: function (chosen) { editor.view.chosen(chosen); }
        moreItemsCallBack: function () { editor.view.moreItems(); }
        searchFunction: editor.view.people ? null : function (text) { editor.view.search(text); }
        onShowPopOver: editor.view.opened()
    }

    Connections {
        target: editor.view

        function onRowsDelivered(rows, append, moreItems) { dropDown.setData(rows, append, moreItems); }
    }
}
