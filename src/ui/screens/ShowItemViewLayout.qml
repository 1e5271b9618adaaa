import QtQuick
import QtQuick.Controls.Basic
import Kelvane.Ui

// One item in display mode: one scrolling column with the header, the attachments section when the list has one,
// and the properties, one read-only row a field. A tapped row shows its long text in a pop-over above it.
Rectangle {
    id: screen

    required property ShowItemView view

    objectName: "showItemView"

    // The position of a chosen option: the menu hands back a copy, so it is found by its label and value.
    function optionIndex(options, option) {
        for (let i = 0; i < options.length; ++i) {
            if (options[i].label === option.label && options[i].value === option.value)
                return i;
        }
        return -1;
    }
    color: Theme.window

    NavigationList {
        id: rows

        objectName: "fieldsListReadOnly"
        accessibleName: screen.view.headerTitle
        anchors.fill: parent
        model: screen.view.rows
        header: ItemHeader {
            width: rows.width
            view: screen.view
        }
        onUserSelectionChanged: index => {
            if (index >= 0)
                screen.view.rowTapped(index, rows.itemAtIndex(index));
        }

        delegate: Loader {
            id: holder

            required property int index
            required property var modelData

            width: ListView.view.width
            sourceComponent: modelData.kind === "header" ? headerRow : modelData.kind === "summary" ? summaryRow : fieldRow

            Component {
                id: headerRow
                ShowItemHeaderList { label: holder.modelData.label }
            }
            Component {
                id: summaryRow
                AttachmentsCellRenderer {
                    objectName: "attachmentsSummary"
                    fieldName: holder.modelData.fieldName
                    fieldValue: holder.modelData.fieldValue
                    highlighted: rows.selectedIndex === holder.index
                    rowIndex: holder.index
                    onTapped: rows.selectRow(holder.index)
                }
            }
            Component {
                id: fieldRow
                ReadOnlyFieldCellRenderer {
                    objectName: "fieldRow_" + holder.modelData.fieldName
                    fieldName: holder.modelData.fieldName
                    fieldValue: holder.modelData.fieldValue
                    highlighted: rows.selectedIndex === holder.index
                    onTapped: rows.selectRow(holder.index)
                }
            }
        }
    }

    Component { id: popOverComponent; PopOver {} }
    Component { id: readOnlyComponent; PopOverReadOnly {} }
    Component { id: optionsComponent; PopOverEditOptions {} }

    function findControl(item, name) {
        if (!item || !item.visible)
            return null;
        let found = item.objectName === name ? item : null;
        for (let i = 0; i < item.children.length; ++i) {
            const deeper = findControl(item.children[i], name);
            if (deeper)
                found = deeper;
        }
        return found;
    }

    Connections {
        target: screen.view

        function onLargeTextRequested(html, anchor) {
            const root = screen.Window.window.contentItem;
            // Owned by the window, so that nothing collects it while it is shown.
            const popOver = popOverComponent.createObject(root);
            const text = readOnlyComponent.createObject(popOver.contentItem);
            text.objectName = "largeText";
            text.width = 150;
            text.height = 200;
            text.setText(html, false);
            popOver.buttonClicked = anchor;
            popOver.positionX = "middle";
            popOver.positionY = "up";
            popOver.setPopOverContent(text, false);
            popOver.show(root);
        }

        function onEditOptionsRequested(options) {
            const root = screen.Window.window.contentItem;
            // Owned by the window, so that nothing collects it while it is shown.
            const popOver = popOverComponent.createObject(root);
            const menu = optionsComponent.createObject(popOver.contentItem, {"options": options});
            menu.width = 250;
            menu.height = options.length * menu.buttonsHeight;
            menu.callBack = function (option) {
                const index = screen.optionIndex(options, option);
                popOver.hidePopOver();
                screen.view.editOptionChosen(index);
            };
            popOver.buttonClicked = screen.findControl(root, "edit");
            popOver.positionX = "middle";
            popOver.positionY = "down";
            popOver.setPopOverContent(menu, false);
            popOver.show(root);
        }
    }
}
