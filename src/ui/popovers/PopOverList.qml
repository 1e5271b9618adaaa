import QtQuick
import QtQuick.Controls.Basic
import Kelvane.Ui

// The selectable list of a pop-over: rows of {label, value, icon, isHeader}, chosen singly or several at a time,
// matched to the choice by value. A pick in "single" mode asks the pop-over to close.
Item {
    id: list

    readonly property string selectionModeSingle: "single"
    readonly property string selectionModeMultiple: "multiple"
    readonly property int rowHeight: 55
    readonly property int searchHeight: 55
    readonly property int searchMargin: 5
    readonly property int maxItemsUnfixed: 4

    property string selectionMode: "single"
    property bool searchEnabled: false
    property bool fillInValue: false
    property bool allowDeSelection: true
    property bool scrollEnabled: true
    property bool fixedHeight: true
    property var callBack: function (chosen) {}
    property var moreItemsCallBack: null
    property var searchFunction: defaultSearchFunction
    property var selectedOptions: []
    property var options: []
    property var _rows: []
    property bool _everFilled: false
    property var _snapshot: null
    readonly property var defaultSearchFunction: function (text) {
        const source = list._snapshot || list._rows;
        const wanted = text.toUpperCase();
        const kept = [];
        for (let i = 0; i < source.length; ++i) {
            const row = source[i];
            if (row.isMore)
                continue;
            if (row.isHeader || String(row.label).toUpperCase().indexOf(wanted) >= 0)
                kept.push(row);
        }
        list.setData(kept, false, false);
    }

    signal viewDispose

    objectName: "popOverList"
    width: 200
    height: 350

    function resetOptions() {
        options = [];
        _rows = [];
        _everFilled = false;
    }

    function setData(newOptions, append, moreItems) {
        options = newOptions;
        let rows = append && _rows.length > 0 ? _rows.slice(0, _rows.length - 1) : (append ? [] : []);
        if (append)
            rows = rows.concat(newOptions);
        else
            rows = newOptions.slice();
        if (moreItems)
            rows.push({"label": "More Items", "isMore": true});
        _rows = rows;
        _everFilled = true;
        if (fixedHeight)
            height = computedHeight();
    }

    function computedHeight() {
        if (!_everFilled)
            return 0;
        const s = searchEnabled ? searchHeight + 2 * searchMargin : 0;
        let h = Math.min(_rows.length, maxItemsUnfixed) * rowHeight + s;
        if (fillInValue && !searchEnabled)
            h += searchHeight + 2 * searchMargin;
        return h;
    }

    onFixedHeightChanged: if (fixedHeight) height = computedHeight()

    // `position`, the row's place among the rows shown: the list's delegates get copies of the rows, so a single
    // choice is the first row of its value by place.
    function isChosen(row, position) {
        if (!selectedOptions || selectedOptions.length === 0 || row.isHeader || row.isMore)
            return false;
        if (selectionMode === selectionModeSingle) {
            for (let i = 0; i < _rows.length; ++i) {
                if (_rows[i].value === selectedOptions[0].value)
                    return position === undefined ? _rows[i] === row : i === position;
            }
            return false;
        }
        for (let j = 0; j < selectedOptions.length; ++j) {
            if (selectedOptions[j].value === row.value)
                return true;
        }
        return false;
    }

    function tapped(row, position) {
        if (row.isHeader)
            return;
        if (row.isMore) {
            if (moreItemsCallBack)
                moreItemsCallBack();
            return;
        }
        let chosen = selectedOptions ? selectedOptions.slice() : [];
        if (isChosen(row, position)) {
            if (allowDeSelection)
                chosen = selectionMode === selectionModeSingle ? [] : chosen.filter(o => o.value !== row.value);
        } else if (selectionMode === selectionModeSingle) {
            chosen = [row];
        } else {
            chosen.push(row);
        }
        selectedOptions = chosen;
        callBack(chosen);
        if (selectionMode === selectionModeSingle)
            viewDispose();
    }

    TextField {
        id: search

        objectName: "popOverSearch"
        visible: list.searchEnabled
        x: list.searchMargin
        y: list.searchMargin
        width: list.width - 2 * list.searchMargin
        height: visible ? list.searchHeight : 0
        placeholderText: Texts.text("searchInput.promptText")
        Accessible.name: placeholderText
        onTextEdited: {
            if (!list._snapshot)
                list._snapshot = list._rows;
            searchDelay.start();
        }

        ClockTimer {
            id: searchDelay

            interval: 500
            onTriggered: {
                if (search.text === "") {
                    const rows = list._snapshot;
                    list._snapshot = null;
                    list._rows = rows || [];
                } else {
                    list.searchFunction(search.text);
                }
            }
        }
    }

    ListView {
        id: rowsView

        objectName: "popOverRows"
        anchors.fill: parent
        anchors.topMargin: list.searchEnabled ? list.searchHeight + 2 * list.searchMargin : 0
        clip: true
        interactive: list.scrollEnabled
        boundsBehavior: Flickable.StopAtBounds
        model: list._rows
        Accessible.role: Accessible.List
        ScrollIndicator.vertical: ScrollIndicator {}

        delegate: ItemDelegate {
            id: row

            required property var modelData
            required property int index
            readonly property bool chosen: list.selectedOptions, list.isChosen(modelData, index)

            objectName: "popOverRow_" + index
            width: ListView.view.width
            height: list.rowHeight
            enabled: !modelData.isHeader
            Accessible.role: Accessible.ListItem
            Accessible.name: modelData.label
            Accessible.selected: chosen
            onClicked: list.tapped(modelData, index)

            background: Rectangle {
                color: row.modelData.isHeader ? Theme.sectionHeader : row.down || row.hovered ? Theme.pressedControl : "transparent"
                Rectangle {
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    height: Theme.lineWidth
                    color: Theme.divider
                }
            }

            contentItem: Item {
                Label {
                    anchors.left: parent.left
                    anchors.right: tick.left
                    anchors.verticalCenter: parent.verticalCenter
                    text: row.modelData.label
                    font.pixelSize: row.modelData.isHeader ? Theme.fontSmall : Theme.fontBody
                    font.weight: row.chosen || row.modelData.isHeader ? Font.DemiBold : Font.Normal
                    color: row.modelData.isMore ? Theme.accent : row.modelData.isHeader ? Theme.textSecondary : Theme.text
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                }

                Label {
                    id: tick

                    objectName: "tick"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    width: 30
                    horizontalAlignment: Text.AlignHCenter
                    text: row.chosen ? "\u2713" : ""
                    font.pixelSize: Theme.fontTitle
                    font.weight: Font.Bold
                    color: Theme.accent
                }
            }
        }
    }
}
