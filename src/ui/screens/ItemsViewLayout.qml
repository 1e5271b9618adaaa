import QtQuick
import QtQuick.Controls.Basic
import Kelvane.Ui

// The items screen: the body is the layout of the visualization in use, replaced whenever the screen makes a new
// one. The pickers open from their bottom-bar buttons, the add menu below the add control.
Rectangle {
    id: screen

    required property ItemsView view
    property Item _body: null

    // The position of a chosen option: the menu hands back a copy, so it is found by its label and value.
    function optionIndex(options, option) {
        for (let i = 0; i < options.length; ++i) {
            if (options[i].label === option.label && options[i].value === option.value)
                return i;
        }
        return -1;
    }

    objectName: "itemsView"
    color: Theme.window

    function findControl(item, name) {
        if (!item || !item.visible)
            return null;
        let found = item.objectName === name ? item : null;
        const children = item.children;
        for (let i = 0; i < children.length; ++i) {
            const deeper = findControl(children[i], name);
            if (deeper)
                found = deeper;
        }
        return found;
    }

    function showBody() {
        if (_body)
            _body.destroy();
        _body = null;
        // After the old layout, whose deletion is queued first.
        view.discardRetired();
        const visualization = view.visualization;
        if (!visualization)
            return;
        const component = Qt.createComponent(visualization.layoutUrl);
        if (component.status === Component.Error) {
            console.warn(component.errorString());
            return;
        }
        _body = component.createObject(body, {
            "view": visualization,
            "width": Qt.binding(() => body.width),
            "height": Qt.binding(() => body.height)
        });
    }

    Item {
        id: body

        objectName: "itemsBody"
        anchors.fill: parent
    }

    Component.onCompleted: showBody()

    Component { id: popOverComponent; PopOver {} }
    Component { id: pickerComponent; PopOverList {} }
    Component { id: addMenuComponent; PopOverEditOptions {} }

    Connections {
        target: screen.view

        function onVisualizationChanged() {
            // At the next layout pass, as the body's children go and the new view comes.
            // To qmllint 6.4 Qt.callLater is a property of unknown kind (its fault): no type check here.
            Qt.callLater(screen.showBody); // qmllint disable type
        }

        function onPickerRequested(picker, buttonName) {
            const root = screen.Window.window.contentItem;
            // Owned by the window, so that nothing collects it while it is shown.
            const popOver = popOverComponent.createObject(root) as Popup;
            const list = pickerComponent.createObject(popOver.contentItem);
            list.width = 250;
            list.selectionMode = PopOverList.SELECTION_MODE_SINGLE;
            list.scrollEnabled = false;
            list.allowDeSelection = false;
            list.searchEnabled = false;
            list.fixedHeight = true;
            list.resetOptions();
            const rows = screen.view.pickerRows(picker);
            const chosen = screen.view.pickerSelection(picker);
            list.setData(rows, false, false);
            // The choice in use, as the list holds it, so that its row shows as chosen.
            list.selectedOptions = chosen >= 0 ? [list._rows[chosen]] : [];
            list.objectName = picker === "views" ? "viewsPicker" : "visualizationsPicker";
            list.callBack = function (selection) {
                const picked = selection.length > 0 ? selection[0].value : chosen;
                // Once the list has closed its pop-over: the reload replaces what the pop-over points at.
                Qt.callLater(function () {
                    if (picker === "views")
                        screen.view.viewChosen(picked);
                    else
                        screen.view.visualizationChosen(picked);
                });
            };
            popOver.buttonClicked = screen.findControl(root, buttonName);
            popOver.positionY = "up";
            popOver.setPopOverContent(list, false);
            popOver.show(root);
        }

        function onAddMenuRequested(options) {
            const root = screen.Window.window.contentItem;
            // Owned by the window, so that nothing collects it while it is shown.
            const popOver = popOverComponent.createObject(root) as Popup;
            const menu = addMenuComponent.createObject(popOver.contentItem, {"options": options});
            menu.objectName = "addMenu";
            menu.width = 250;
            menu.height = options.length * PopOverEditOptions.BUTTONS_HEIGHT;
            menu.callBack = function (option) {
                const index = screen.optionIndex(options, option);
                popOver.hidePopOver();
                screen.view.addOptionChosen(index);
            };
            popOver.buttonClicked = screen.findControl(root, "add");
            popOver.positionX = "middle";
            popOver.positionY = "down";
            popOver.setPopOverContent(menu, false);
            popOver.show(root);
        }
    }
}
