pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Kelvane.Ui

// The date pop-over's content: Clear, the title and Today in the pop-over's bar over a band at the top, then boxes for
// the day, the month, the year and, unless the date stands alone, the hour and the minute. A full box moves the focus
// to the next one.
INavigableContent {
    id: content

    // In pixels: the boxes' distance from the top and from the sides.
    enum Layout { VERTICAL_MARGIN = 50, HORIZONTAL_MARGIN = 10 }

    readonly property int bandHeight: 45
    property bool dateOnly: true
    // The editor that turns the boxes into a moment.
    property var editor: null
    // The user typed into a box, or took Today or Clear.
    property bool changed: false
    readonly property alias day: dayBox.text
    readonly property alias month: monthBox.text
    readonly property alias year: yearBox.text
    readonly property alias hour: hourBox.text
    readonly property alias minute: minuteBox.text

    signal viewDispose

    function setData(boxes) {
        dayBox.text = boxes.day;
        monthBox.text = boxes.month;
        yearBox.text = boxes.year;
        hourBox.text = boxes.hour;
        minuteBox.text = boxes.minute;
    }

    objectName: "datePopOver"
    width: 350
    height: 150
    navigationContent: clear
    actionContent: today

    Item {
        id: band

        width: parent.width
        height: content.bandHeight

        Button {
            id: clear

            objectName: "datePopOverClear"
            flat: true
            text: Texts.text("datePopOver.clear")
            font.pixelSize: Theme.fontBody
            Accessible.name: text
            onClicked: {
                content.changed = true;
                content.setData({"day": "", "month": "", "year": "", "hour": "", "minute": ""});
                content.viewDispose();
            }
        }

        Button {
            id: today

            objectName: "datePopOverToday"
            flat: true
            text: Texts.text("datePopOver.today")
            font.pixelSize: Theme.fontBody
            font.weight: Font.DemiBold
            Accessible.name: text
            onClicked: {
                content.changed = true;
                if (content.editor)
                    content.setData(content.editor.todayBoxes());
                content.viewDispose();
            }
        }
    }

    Row {
        id: boxes

        readonly property real boxWidth: content.width * (content.dateOnly ? 0.28 : 0.14)

        x: DatePopOver.HORIZONTAL_MARGIN
        y: DatePopOver.VERTICAL_MARGIN
        spacing: Theme.spacingTiny

        component Box: EditorInput {
            property EditorInput next: null
            property int size: 2

            width: boxes.boxWidth
            horizontalAlignment: TextInput.AlignHCenter
            inputMethodHints: Qt.ImhDigitsOnly
            maximumLength: size
            validator: RegularExpressionValidator { regularExpression: /[0-9]*/ }
            Accessible.name: placeholderText
            onTextEdited: {
                content.changed = true;
                // The next box is selected, so that typing on replaces what it held.
                if (text.length === size && next && next.visible) {
                    next.forceActiveFocus();
                    next.selectAll();
                }
            }
        }

        Box {
            id: dayBox

            objectName: "dayBox"
            placeholderText: "31"
            next: monthBox
        }

        Label { text: "/"; anchors.verticalCenter: parent.verticalCenter; color: Theme.textSecondary }

        Box {
            id: monthBox

            objectName: "monthBox"
            placeholderText: "12"
            next: yearBox
        }

        Label { text: "/"; anchors.verticalCenter: parent.verticalCenter; color: Theme.textSecondary }

        Box {
            id: yearBox

            objectName: "yearBox"
            width: boxes.boxWidth * (content.dateOnly ? 1 : 1.5)
            placeholderText: "2010"
            size: 4
            next: hourBox
        }

        Item { width: Theme.spacingSmall; height: 1; visible: !content.dateOnly }

        Box {
            id: hourBox

            objectName: "hourBox"
            visible: !content.dateOnly
            placeholderText: "23"
            next: minuteBox
        }

        Label { text: ":"; visible: !content.dateOnly; anchors.verticalCenter: parent.verticalCenter; color: Theme.textSecondary }

        Box {
            id: minuteBox

            objectName: "minuteBox"
            visible: !content.dateOnly
            placeholderText: "45"
        }
    }

    Label {
        objectName: "dateExample"
        x: DatePopOver.HORIZONTAL_MARGIN
        anchors.top: boxes.bottom
        anchors.topMargin: Theme.spacingSmall
        width: content.width - 2 * DatePopOver.HORIZONTAL_MARGIN
        text: "Example: 31/12/2010 " + (content.dateOnly ? "" : "23: 45")
        font.pixelSize: Theme.fontSmall
        color: Theme.textSecondary
        elide: Text.ElideRight
    }
}
