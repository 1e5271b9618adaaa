import QtQuick
import QtQuick.Controls.Basic
import Kelvane.Ui

// A list whose rows act as one-shot buttons: a tapped row stays highlighted for a moment and is then deselected,
// so that the same row can be tapped again. A row reports a tap by calling selectRow(index); its highlight is
// ListView.view.selectedIndex === index.
ListView {
    id: list

    objectName: "navigationList"
    // The row selected, or -1.
    property int selectedIndex: -1
    property string accessibleName: ""

    // A change of the selection made by the user. The timed clearing is no such change.
    signal userSelectionChanged(int index)

    function selectRow(index) {
        if (index === selectedIndex)
            return;
        clearing.stop();
        selectedIndex = index;
        if (index >= 0) {
            clearing.remembered = index;
            clearing.start();
        }
        userSelectionChanged(index);
    }

    clip: true
    boundsBehavior: Flickable.StopAtBounds
    Accessible.role: Accessible.List
    Accessible.name: accessibleName

    ScrollIndicator.vertical: ScrollIndicator {
        objectName: "navigationListScrollIndicator"
        Accessible.name: list.accessibleName
    }

    ClockTimer {
        id: clearing

        property int remembered: -1

        interval: Theme.durationSelectionClear
        onTriggered: {
            if (list.selectedIndex === remembered)
                list.selectedIndex = -1;
        }
    }
}
