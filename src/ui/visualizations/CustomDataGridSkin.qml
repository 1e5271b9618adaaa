import QtQuick
import Kelvane.Ui

// The skin of the grid: "normal", or "disabled", in which the whole grid is drawn at half opacity. It gives each row
// its background by the alternating colours, taken in turn by row index, white when there are none; rows show no
// hover look.
Item {
    id: skin

    // The alternating row colours; empty gives every row white.
    property var alternatingRowColors: [Theme.surface, Theme.surfaceSunken]
    default property alias contents: holder.data

    function rowColor(index) {
        return alternatingRowColors.length > 0 ? alternatingRowColors[index % alternatingRowColors.length] : "#FFFFFF";
    }

    objectName: "customDataGridSkin"
    implicitWidth: 89
    implicitHeight: 84
    state: enabled ? "normal" : "disabled"
    states: [
        State { name: "normal" },
        State {
            name: "disabled"
            PropertyChanges { skin.opacity: 0.5 }
        }
    ]

    Item {
        id: holder

        anchors.fill: parent
    }
}
