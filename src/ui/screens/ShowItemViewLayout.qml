import QtQuick
import QtQuick.Controls.Basic
import Kelvane.Ui

// One item. Display mode: one scrolling column with the header, the attachments section when the list has one,
// and the properties, one read-only row a field; a tapped row shows its long text in a pop-over above it. Edit mode:
// the header, the document of a library item, one field editing row a field and the attachments to keep.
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
        visible: !screen.view.editMode
        model: screen.view.rows
        // Qt 6.4's Loader cannot make the components of a file that is `pragma ComponentBehavior: Bound`,
        // so this file is unbound, and qmllint of that version reports the ids that its delegates use as
        // unqualified access: that check is off inside them.
        // qmllint disable unqualified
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
        // qmllint enable unqualified
    }

    ListView {
        id: editRows

        // Whether the person has scrolled the form since it opened.
        property bool scrolled: false

        objectName: "fieldsListEdit"
        anchors.fill: parent
        visible: screen.view.editMode
        clip: true
        // The rows keep their editors while they scroll out of sight.
        cacheBuffer: 100000
        model: screen.view.editMode ? screen.view.editRows : []
        Accessible.role: Accessible.List
        Accessible.name: screen.view.headerTitle

        // The header grows after the view has placed it (its properties label shows once the rows have come, and
        // its texts wrap once laid out), which would leave a form that nobody has scrolled yet with its top cut off.
        // The rows start at 0, so a view still above them shows a part of the header.
        onMovementStarted: scrolled = true
        onModelChanged: scrolled = false
        onOriginYChanged: if (!scrolled && contentY < 0) positionViewAtBeginning()

        // qmllint disable unqualified
        header: Column {
            width: editRows.width

            ItemHeader {
                width: parent.width
                view: screen.view
            }
            Column {
                id: documentSelector

                objectName: "documentSelector"
                width: parent.width
                visible: screen.view.documentShown

                EditFileRow {
                    objectName: screen.view.hasDocument ? "documentRow" : "addDocumentRow"
                    width: parent.width
                    label: screen.view.documentLabel
                    addRow: !screen.view.hasDocument
                    onAddRequested: screen.chooseFileSource(documentSelector, "up")
                    onRemoveRequested: screen.view.removeAttachment(label)
                }
            }
            ShowItemHeaderList {
                width: parent.width
                // No editable field, no empty properties section.
                visible: editRows.count > 0
                label: Texts.text("itemsView.propertiesLabel")
            }
        }

        delegate: FieldEditorCellRenderer {
            required property var modelData

            width: ListView.view.width
            fieldEditor: modelData
        }

        footer: Column {
            id: attachmentListEdit

            objectName: "attachmentListEdit"
            width: editRows.width
            visible: screen.view.attachmentsEditable

            ShowItemHeaderList {
                width: parent.width
                label: Texts.text("itemsView.attachmentsLabel")
            }
            Repeater {
                model: screen.view.attachmentsEditable ? screen.view.attachmentRows : []

                EditFileRow {
                    required property var modelData

                    objectName: modelData.kind === "add" ? "addAttachmentRow" : "attachmentRow_" + modelData.label
                    width: attachmentListEdit.width
                    label: modelData.label
                    addRow: modelData.kind === "add"
                    onAddRequested: screen.chooseFileSource(attachmentListEdit, "up")
                    onRemoveRequested: screen.view.removeAttachment(modelData.label)
                }
            }
        }
        // qmllint enable unqualified
    }

    // Where a new attachment or document comes from: the local files or the shared folder.
    function chooseFileSource(anchor, direction) {
        const root = screen.Window.window.contentItem;
        const popOver = popOverComponent.createObject(root) as Popup;
        const options = [{"label": Texts.text("localFiles"), "value": "localFiles"},
                         {"label": Texts.text("sdCard"), "value": "sdCard"}];
        const menu = optionsComponent.createObject(popOver.contentItem, {"options": options});
        menu.width = 250;
        menu.height = options.length * menu.buttonsHeight;
        menu.callBack = function (option) {
            popOver.hidePopOver();
            screen.view.fileSourceChosen(option.value);
        };
        popOver.buttonClicked = anchor;
        popOver.positionX = "middle";
        popOver.positionY = direction;
        popOver.setPopOverContent(menu, false);
        popOver.show(root);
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
            const popOver = popOverComponent.createObject(root) as Popup;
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
            const popOver = popOverComponent.createObject(root) as Popup;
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
