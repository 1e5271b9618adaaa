import QtQuick
import QtQuick.Controls.Basic
import Kelvane.Ui

// The option menu of a held row: a PopOver below the row, or centred on a given place, holding a PopOverEditOptions
// 250 px wide and 51 px high for each option. A chosen option goes to the visualization by its position.
QtObject {
    id: menu

    // The TableVisualization or GridVisualization that asked for it.
    required property QtObject visualization
    property var _popOver: null

    // The position of a chosen option: the menu hands back a copy, so it is found by its label and value.
    function optionIndex(options, option) {
        for (let i = 0; i < options.length; ++i) {
            if (options[i].label === option.label && options[i].value === option.value)
                return i;
        }
        return -1;
    }

    // `customX`: the horizontal centre wanted for the menu, in the window's coordinates, or -1 to centre it on the
    // anchor.
    function open(options, anchor, customX) {
        close();
        const root = anchor ? anchor.Window.window.contentItem : null;
        // Owned by the window, so that nothing collects it while it is shown.
        const popOver = popOverComponent.createObject(root) as Popup;
        const content = contentComponent.createObject(popOver.contentItem, {"options": options});
        content.width = 250;
        content.height = options.length * PopOverEditOptions.BUTTONS_HEIGHT;
        content.callBack = function (option) {
            menu.visualization.optionChosen(menu.optionIndex(options, option));
        };
        popOver.buttonClicked = anchor;
        popOver.positionX = "middle";
        popOver.positionY = "down";
        popOver.customPositionH = Math.trunc(customX - content.width / 2);
        popOver.closeFunction = function () {
            menu._popOver = null;
            menu.visualization.popOverClosed();
        };
        popOver.setPopOverContent(content, false);
        _popOver = popOver;
        popOver.show(root);
    }

    function close() {
        if (_popOver)
            _popOver.hidePopOver();
    }

    readonly property Component popOverComponent: Component { PopOver {} }
    readonly property Component contentComponent: Component { PopOverEditOptions {} }
}
