pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Kelvane.Ui

// The selectable list of a pop-over: rows of {label, value, icon, isHeader}, chosen singly or several at a time,
// matched to the choice by value. A pick in "single" mode asks the pop-over to close.
Item {
    id: list

    // One row chosen at a time, or several.
    enum SelectionMode { SELECTION_MODE_SINGLE, SELECTION_MODE_MULTIPLE }
    // The rows shown before the rows scroll, when the list takes its height from them.
    enum Rows { MAX_ITEMS_UNFIXED = 4 }
    // In pixels: the height of the search box and of the fill-in box, the margin about them, and the width of a
    // list whose owner gives it none.
    enum Layout { SEARCH_TEXTFIELD_HEIGHT = 55, SEARCH_MARGIN = 5, DEFAULT_WIDTH = 200 }

    property int selectionMode: PopOverList.SELECTION_MODE_SINGLE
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
    // The value that the fill-in box put into the selection, which a later tick replaces; null for none.
    property var _fillInOption: null
    readonly property bool _fillInShown: fillInValue && !searchEnabled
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
    width: PopOverList.DEFAULT_WIDTH
    height: 350

    function resetOptions() {
        options = [];
        _rows = [];
        _everFilled = false;
    }

    function setData(newOptions, append, moreItems) {
        options = newOptions;
        let rows;
        if (append) {
            // The page comes in place of its "More Items" row.
            const kept = _rows.length > 0 && _rows[_rows.length - 1].isMore ? _rows.slice(0, _rows.length - 1) : _rows;
            rows = kept.concat(newOptions);
        } else {
            rows = newOptions.slice();
        }
        if (moreItems)
            rows.push({"label": "More Items", "isMore": true});
        // A page that follows keeps the place that the person scrolled to.
        const keptY = append ? rowsView.contentY : 0;
        _rows = rows;
        if (append && keptY > 0) {
            rowsView.forceLayout();
            rowsView.contentY = keptY;
        }
        const first = !_everFilled;
        if (first)
            showStoredFillIn();
        _everFilled = true;
        // The height follows the first rows only: search results and later pages scroll inside it.
        if (first && fixedHeight)
            height = computedHeight();
    }

    // r rows of 55 and s for the search box: r x 55 + s while that is at most 220, otherwise 220 + s; the fill-in
    // box adds 65.
    function computedHeight() {
        if (!_everFilled)
            return 0;
        const s = searchEnabled ? PopOverList.SEARCH_TEXTFIELD_HEIGHT + 2 * PopOverList.SEARCH_MARGIN : 0;
        let h = _rows.length * SelectionListRenderer.DEFAULT_HEIGHT + s;
        if (h > PopOverList.MAX_ITEMS_UNFIXED * SelectionListRenderer.DEFAULT_HEIGHT)
            h = PopOverList.MAX_ITEMS_UNFIXED * SelectionListRenderer.DEFAULT_HEIGHT + s;
        if (fillInValue && !searchEnabled)
            h += PopOverList.SEARCH_TEXTFIELD_HEIGHT + 2 * PopOverList.SEARCH_MARGIN;
        return h;
    }

    onFixedHeightChanged: if (fixedHeight) height = computedHeight()

    function hasRowOf(value) {
        for (let i = 0; i < _rows.length; ++i) {
            if (!_rows[i].isHeader && !_rows[i].isMore && _rows[i].value === value)
                return true;
        }
        return false;
    }

    // A selected option that matches no row is a fill-in value stored before: the box shows it, ticked.
    function showStoredFillIn() {
        if (!_fillInShown || !selectedOptions)
            return;
        for (let i = 0; i < selectedOptions.length; ++i) {
            if (!hasRowOf(selectedOptions[i].value)) {
                _fillInOption = selectedOptions[i].value;
                fillIn.text = String(selectedOptions[i].label);
                fillInTick.checked = true;
                return;
            }
        }
    }

    function fillInTicked(ticked) {
        let chosen = selectedOptions ? selectedOptions.slice() : [];
        if (ticked) {
            if (selectionMode === PopOverList.SELECTION_MODE_SINGLE)
                chosen = [];
            else if (_fillInOption !== null)
                chosen = chosen.filter(o => o.value !== _fillInOption);
            _fillInOption = fillIn.text;
            chosen.push({"label": fillIn.text, "value": fillIn.text});
        } else {
            chosen = chosen.filter(o => o.value !== _fillInOption && o.value !== fillIn.text);
            _fillInOption = null;
        }
        selectedOptions = chosen;
        // The owner's callback sits in a var property, not typed as a function: no type check here.
        callBack(chosen); // qmllint disable type
        if (selectionMode === PopOverList.SELECTION_MODE_SINGLE)
            viewDispose();
    }

    function fillInEdited() {
        if (!fillInTick.checked)
            return;
        if (fillIn.text === "") {
            // Emptying the box takes its value back.
            fillInTick.checked = false;
            fillInTicked(false);
        } else if (_fillInOption !== null && selectionMode === PopOverList.SELECTION_MODE_MULTIPLE) {
            const previous = _fillInOption;
            const replaced = {"label": fillIn.text, "value": fillIn.text};
            const chosen = [];
            for (let i = 0; i < selectedOptions.length; ++i)
                chosen.push(selectedOptions[i].value === previous ? replaced : selectedOptions[i]);
            selectedOptions = chosen;
            _fillInOption = fillIn.text;
            callBack(chosen);
        }
    }

    function isChosen(row) {
        if (!selectedOptions || selectedOptions.length === 0 || row.isHeader || row.isMore)
            return false;
        if (selectionMode === PopOverList.SELECTION_MODE_SINGLE) {
            for (let i = 0; i < _rows.length; ++i) {
                // By value: the rows of a list handed in from C++ are new objects at every reading.
                if (_rows[i].value === selectedOptions[0].value)
                    return row.value === selectedOptions[0].value;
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
                // The owner's callback sits in a var property, not typed as a function: no type check here.
                moreItemsCallBack(); // qmllint disable type
            return;
        }
        let chosen = selectedOptions ? selectedOptions.slice() : [];
        if (isChosen(row, position)) {
            if (allowDeSelection)
                chosen = selectionMode === PopOverList.SELECTION_MODE_SINGLE ? [] : chosen.filter(o => o.value !== row.value);
        } else if (selectionMode === PopOverList.SELECTION_MODE_SINGLE) {
            chosen = [row];
            fillInTick.checked = false;
            _fillInOption = null;
        } else {
            chosen.push(row);
        }
        selectedOptions = chosen;
        callBack(chosen);
        if (selectionMode === PopOverList.SELECTION_MODE_SINGLE)
            viewDispose();
    }

    TextField {
        id: search

        objectName: "popOverSearch"
        visible: list.searchEnabled
        x: PopOverList.SEARCH_MARGIN
        y: PopOverList.SEARCH_MARGIN
        width: list.width - 2 * PopOverList.SEARCH_MARGIN
        height: visible ? PopOverList.SEARCH_TEXTFIELD_HEIGHT : 0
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

    TextField {
        id: fillIn

        objectName: "fillInInput"
        visible: list._fillInShown
        x: 0
        y: PopOverList.SEARCH_MARGIN
        width: fillInTick.x - PopOverList.SEARCH_MARGIN
        height: visible ? PopOverList.SEARCH_TEXTFIELD_HEIGHT : 0
        placeholderText: Texts.text("fiilInInput.promptText")
        font.pixelSize: Theme.fontBody
        Accessible.name: placeholderText
        onTextEdited: list.fillInEdited()
    }

    CheckBox {
        id: fillInTick

        objectName: "fillInTick"
        visible: list._fillInShown
        enabled: fillIn.text !== "" || checked
        x: list.width - width - 2.5
        y: PopOverList.SEARCH_MARGIN
        height: PopOverList.SEARCH_TEXTFIELD_HEIGHT
        Accessible.name: Texts.text("fiilInInput.promptText")
        onToggled: list.fillInTicked(checked)
    }

    ListView {
        id: rowsView

        objectName: "popOverRows"
        anchors.fill: parent
        anchors.topMargin: list.searchEnabled || list._fillInShown ? PopOverList.SEARCH_TEXTFIELD_HEIGHT + 2 * PopOverList.SEARCH_MARGIN : 0
        clip: true
        interactive: list.scrollEnabled
        boundsBehavior: Flickable.StopAtBounds
        model: list._rows
        Accessible.role: Accessible.List
        ScrollIndicator.vertical: ScrollIndicator {}

        delegate: SelectionListRenderer {
            required property var modelData
            required property int index

            objectName: "popOverRow_" + index
            width: ListView.view.width
            rowData: modelData
            chosen: list.selectedOptions, list.isChosen(modelData, index)
            onClicked: list.tapped(modelData, index)
        }
    }
}
