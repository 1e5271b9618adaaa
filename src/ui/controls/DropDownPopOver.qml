import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Controls.impl
import Kelvane.Ui

// The drop-down field: a face that shows the current choice and, when tapped, opens a pop-over with a choice list.
// The pop-over and the list are made from popOverComponent and choiceListComponent at each opening.
FocusScope {
    id: dropDown

    // Width and height of the choice list.
    property int popOverWidth: 200
    property int popOverHeight: 350
    property int selectionMode: PopOverList.SELECTION_MODE_SINGLE
    property bool searchEnabled: false
    property bool allowDeSelection: false
    property bool fillInValue: false
    property bool fixedPopOverHeight: false
    // True: the list is filled from options on opening; false: the owner fills it through setData on showPopOver.
    property bool staticData: false
    // SelectItem records: label, value, icon, isHeader.
    property var options: []
    // The current choice. Setting it puts the labels on the face, joined by ", ".
    property var selectedOptions: []
    // The text on the face. Setting it leaves the choice as it is.
    property string text: ""
    // Receives the whole choice after every change made in the list.
    property var callBack: defaultCallBack
    property var moreItemsCallBack: null
    property var searchFunction: null
    // The choice list's own search, for an owner that wraps it.
    readonly property var defaultSearchFunction: function (searchText) {
        if (_list && _list.defaultSearchFunction)
            _list.defaultSearchFunction(searchText);
    }
    // What makes the pop-over and the choice list of an opening: by default a PopOver anchored on the face, holding
    // a PopOverList.
    property Component popOverComponent: Component { PopOver {} }
    property Component choiceListComponent: Component { PopOverList {} }
    // Where the pop-over shows.
    property Item popOverRoot: Overlay.overlay
    property string accessibleName: ""

    // On opening when staticData is false: the owner hands its choices in through setData, at once or later.
    signal showPopOver

    // The initial callBack: the face shows the first chosen label, and the choice becomes selectedOptions.
    readonly property var defaultCallBack: function (chosen) {
        text = chosen && chosen.length > 0 ? chosen[0].label : "";
        _keepCaption = true;
        selectedOptions = chosen ? chosen : [];
        _keepCaption = false;
    }

    property bool _keepCaption: false
    property bool _completed: false
    property var _list: null
    // The pop-over of an opening whose choices the owner has not handed in yet.
    property var _waitingPopOver: null

    function joinedLabels(chosen) {
        const labels = [];
        for (let i = 0; chosen && i < chosen.length; ++i)
            labels.push(chosen[i].label);
        return labels.join(", ");
    }

    // Fills the choice list of the latest opening, also when its pop-over has been closed since.
    function setData(rows, append, moreItems) {
        if (!_list)
            return;
        _list.selectedOptions = selectedOptions;
        _list.setData(rows, append, moreItems === undefined ? false : moreItems);
        _list.fixedHeight = fixedPopOverHeight;
        // The pop-over takes its size once: it opens with the first page, and later pages scroll inside it.
        if (_waitingPopOver) {
            const popOver = _waitingPopOver;
            _waitingPopOver = null;
            popOver.setPopOverContent(_list, false);
            popOver.show(popOverRoot);
        }
    }

    function open() {
        if (!popOverComponent || !choiceListComponent) {
            console.warn("DropDownPopOver: no pop-over to open");
            return;
        }
        if (_waitingPopOver) {
            _waitingPopOver.destroy();
            _waitingPopOver = null;
        }
        const popOver = popOverComponent.createObject(popOverRoot);
        // Inside the pop-over's own item: a Popup is no item to hold it.
        const frame = popOver as Popup;
        const list = choiceListComponent.createObject(frame ? frame.contentItem : popOver);
        _list = list;
        list.width = popOverWidth;
        list.height = popOverHeight;
        list.selectionMode = selectionMode;
        list.searchEnabled = searchEnabled;
        list.allowDeSelection = allowDeSelection;
        list.callBack = callBack;
        list.fillInValue = fillInValue;
        list.moreItemsCallBack = function () {
            if (dropDown.moreItemsCallBack)
                dropDown.moreItemsCallBack();
        };
        if (searchFunction)
            list.searchFunction = searchFunction;
        list.resetOptions();
        if (staticData) {
            list.selectedOptions = selectedOptions;
            list.setData(options, false, false);
            list.fixedHeight = fixedPopOverHeight;
            popOver.buttonClicked = face;
            popOver.setPopOverContent(list, false);
            popOver.show(popOverRoot);
        } else {
            popOver.buttonClicked = face;
            _waitingPopOver = popOver;
            showPopOver();
        }
    }

    onSelectedOptionsChanged: if (_completed && !_keepCaption) text = joinedLabels(selectedOptions)
    // A choice given with the declaration captions the face too, unless a text is given as well.
    Component.onCompleted: {
        _completed = true;
        if (text === "" && selectedOptions && selectedOptions.length > 0)
            text = joinedLabels(selectedOptions);
    }

    objectName: "dropDownPopOver"
    implicitWidth: 200
    implicitHeight: face.implicitHeight
    activeFocusOnTab: true

    Button {
        id: face

        objectName: "popOverImg"
        anchors.fill: parent
        focus: true
        text: dropDown.text
        font.pixelSize: Theme.fontBody
        leftPadding: Theme.spacing
        rightPadding: Theme.spacingSmall
        topPadding: 0
        bottomPadding: 0
        spacing: Theme.spacingSmall
        Accessible.role: Accessible.ComboBox
        Accessible.name: dropDown.accessibleName !== "" ? dropDown.accessibleName : text
        onClicked: dropDown.open()

        // Laid out by ids among its parts, so this contentItem is made with the control, not deferred.
        contentItem: Item { // qmllint disable deferred-property-id
            implicitWidth: caption.implicitWidth + face.spacing + chevron.width
            implicitHeight: Math.max(caption.implicitHeight, chevron.height)

            Label {
                id: caption

                anchors.left: parent.left
                anchors.right: chevron.left
                anchors.rightMargin: face.spacing
                anchors.verticalCenter: parent.verticalCenter
                text: face.text
                font: face.font
                color: face.enabled ? Theme.text : Theme.textDisabled
                textFormat: Text.PlainText
                elide: Text.ElideRight
            }

            IconImage {
                id: chevron

                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: Theme.glyph
                height: Theme.glyph
                sourceSize.width: width
                sourceSize.height: height
                source: Icons.picture("chevronDown")
                color: face.enabled ? Theme.accent : Theme.textDisabled
            }
        }

        background: Rectangle {
            implicitWidth: 200
            implicitHeight: Theme.touchTarget
            radius: Theme.radius
            color: face.down ? Theme.surfaceSunken : Theme.surface
            border.color: face.visualFocus ? Theme.focusRing : Theme.border
            border.width: face.visualFocus ? 2 : Theme.lineWidth
        }
    }
}
