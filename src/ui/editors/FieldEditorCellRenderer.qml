import QtQuick
import QtQuick.Controls.Basic
import Kelvane.Ui

// One row of the edit form: the field's name in the first 31 % of the row and the value editor after it; a link
// row ends with its open-link button and, for a picture, its view-picture button.
Item {
    id: row

    required property FieldEditor fieldEditor
    readonly property real buttonsWidth: (open.visible ? open.width : 0) + (picture.visible ? picture.width : 0)

    objectName: "fieldEditor_" + fieldEditor.fieldLabel
    implicitHeight: Math.max(Theme.rowHeight, area.height)
    Accessible.name: fieldEditor.fieldLabel

    Label {
        objectName: "fieldLabel"
        x: 5 + Theme.spacingSmall
        width: row.width * 0.31 - Theme.spacingSmall - 5
        anchors.verticalCenter: parent.verticalCenter
        text: row.fieldEditor.fieldLabel
        font.pixelSize: Theme.fontSmall
        color: Theme.textSecondary
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        maximumLineCount: 3
        elide: Text.ElideRight
    }

    Loader {
        id: area

        objectName: "editorContainer"
        x: row.width * 0.31
        width: row.width * 0.69 - row.buttonsWidth
        anchors.verticalCenter: parent.verticalCenter
        height: item ? (item as Item).implicitHeight : 0

        // The value editor that the loaded layout shows.
        property QtObject shown: null

        function load() {
            const editor = row.fieldEditor.editor;
            shown = editor;
            if (editor)
                setSource(editor.layoutUrl, {view: editor});
            else
                source = "";
        }

        Component.onCompleted: load()

        Connections {
            target: row.fieldEditor

            function onChanged() {
                if (area.item === null || area.shown !== row.fieldEditor.editor)
                    area.load();
            }
        }
    }

    ToolButton {
        id: open

        objectName: "openLinkButton"
        x: area.x + area.width
        anchors.verticalCenter: parent.verticalCenter
        width: Theme.touchTarget
        height: Theme.touchTarget
        visible: row.fieldEditor.linkButtons
        icon.source: Icons.picture("urlImg")
        icon.color: Theme.accent
        Accessible.name: Texts.text("openLinkButton")
        onClicked: row.fieldEditor.openLinkTapped()
    }

    ToolButton {
        id: picture

        objectName: "viewPictureButton"
        x: open.x + (open.visible ? open.width : 0)
        anchors.verticalCenter: parent.verticalCenter
        width: Theme.touchTarget
        height: Theme.touchTarget
        visible: row.fieldEditor.pictureButton
        icon.source: Icons.picture("addImg")
        icon.color: Theme.accent
        Accessible.name: Texts.text("viewPictureButton")
        onClicked: row.fieldEditor.viewPictureTapped()
    }

    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: Theme.lineWidth
        color: Theme.divider
    }
}
