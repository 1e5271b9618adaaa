import QtQuick
import QtQuick.Controls.Basic
import Kelvane.Ui

// The synchronisation notice: a small strip that the main window centres just above the bottom bar while the
// background synchronisation runs.
Item {
    id: notice

    objectName: "synchronizingNotificator"
    // The colour of the row's indicator; the main window sets it.
    property color symbolColor: "#FFFFFF"

    x: parent ? (parent.width - width) / 2 : 0
    implicitWidth: row.implicitWidth + 2 * Theme.spacingLarge
    implicitHeight: Math.max(36, row.implicitHeight + 2 * Theme.spacingSmall)
    width: implicitWidth
    height: implicitHeight

    Accessible.role: Accessible.StatusBar
    Accessible.name: _syncLabel.text

    Component.onCompleted: _syncLabel.text = Texts.text("syncText")

    Rectangle {
        id: _syncBackground

        objectName: "_syncBackground"
        anchors.fill: parent
        radius: height / 2
        color: Theme.notice
        border.color: Theme.dropLine
        border.width: Theme.lineWidth
    }

    Row {
        id: row

        anchors.centerIn: parent
        spacing: Theme.spacingSmall

        Label {
            id: _syncLabel

            objectName: "_syncLabel"
            anchors.verticalCenter: parent.verticalCenter
            // Never wider than the space beside the strip's parent allows.
            width: Math.min(implicitWidth, notice.parent ? Math.max(0, notice.parent.width - 80) : implicitWidth)
            color: Theme.textOnDark
            font.pixelSize: Theme.fontSmall
            textFormat: Text.PlainText
            elide: Text.ElideRight
        }

        BusyIndicator {
            objectName: "syncIndicator"
            anchors.verticalCenter: parent.verticalCenter
            running: notice.visible
            padding: 0
            implicitWidth: 20
            implicitHeight: 20
            palette.dark: notice.symbolColor
            Accessible.name: _syncLabel.text
        }
    }
}
