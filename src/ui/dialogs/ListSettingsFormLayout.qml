pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Kelvane.Ui

// The list settings: keep offline and its five rows, which follow its tick, then the page size and the reset.
Rectangle {
    id: form

    required property ListSettingsForm view

    objectName: "listSettingsDialog"
    color: Theme.surface

    component NumberRow: Item {
        id: numberRow

        property alias label: caption.text
        property string inputName: ""
        // What the view holds; the input follows it without losing what is being typed.
        property string value: ""

        signal edited(string text)

        onValueChanged: if (field.text !== value) field.text = value
        Component.onCompleted: field.text = value

        width: parent.width
        height: Math.max(caption.implicitHeight, field.implicitHeight)

        Label {
            id: caption

            anchors.left: parent.left
            anchors.right: field.left
            anchors.rightMargin: Theme.spacing
            anchors.verticalCenter: parent.verticalCenter
            font.pixelSize: Theme.fontBody
            color: numberRow.enabled ? Theme.text : Theme.textDisabled
            wrapMode: Text.Wrap
        }

        IntegerInput {
            id: field

            objectName: numberRow.inputName
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            Accessible.name: caption.text
            onTextEdited: numberRow.edited(text)
        }
    }

    component ChoiceRow: Column {
        id: choiceRow

        property alias label: choiceCaption.text
        property alias choicesName: choices.objectName
        property alias options: choices.options
        property alias selectedOptions: choices.selectedOptions

        // After the drop-down has taken the choice.
        signal chosen(var choice)

        width: parent.width
        spacing: Theme.spacingTiny

        Label {
            id: choiceCaption

            width: parent.width
            font.pixelSize: Theme.fontSmall
            color: choiceRow.enabled ? Theme.textSecondary : Theme.textDisabled
            elide: Text.ElideRight
        }

        DropDownPopOver {
            id: choices

            width: parent.width
            accessibleName: choiceCaption.text
            staticData: true
            fixedPopOverHeight: true
            allowDeSelection: false
            popOverWidth: Math.min(320, form.width)
            callBack: function (chosen) {
                choices.defaultCallBack(chosen);
                choiceRow.chosen(chosen);
            }
        }
    }

    Flickable {
        id: scroller

        anchors.fill: parent
        contentHeight: rows.height + 2 * Theme.spacing
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollIndicator.vertical: ScrollIndicator {}

        Column {
            id: rows

            x: Theme.spacing
            y: Theme.spacing
            width: scroller.width - 2 * Theme.spacing
            spacing: Theme.spacing

            CheckBox {
                objectName: "offlineSupport"
                width: parent.width
                text: Texts.text("listSettings.offlineSupport")
                font.pixelSize: Theme.fontBody
                checked: form.view.offlineSupport
                Accessible.name: text
                onToggled: form.view.offlineSupport = checked
            }

            ChoiceRow {
                enabled: form.view.offlineSupport
                label: Texts.text("listSettings.syncMode")
                choicesName: "syncMode"
                options: form.view.modeOptions
                selectedOptions: form.view.modeSelection
                onChosen: choice => form.view.modeChosen(choice)
            }

            ChoiceRow {
                enabled: form.view.offlineSupport
                label: Texts.text("listSettings.syncView")
                choicesName: "syncView"
                options: form.view.viewOptions
                selectedOptions: form.view.viewSelection
                onChosen: choice => form.view.viewChosen(choice)
            }

            CheckBox {
                objectName: "onlyWifi"
                enabled: form.view.offlineSupport
                width: parent.width
                text: Texts.text("listSettings.onlyWifi")
                font.pixelSize: Theme.fontBody
                checked: form.view.onlyWifi
                Accessible.name: text
                onToggled: form.view.onlyWifi = checked
            }

            CheckBox {
                objectName: "downloadDocuments"
                enabled: form.view.offlineSupport
                width: parent.width
                text: Texts.text("listSettings.downloadDocuments")
                font.pixelSize: Theme.fontBody
                checked: form.view.downloadDocuments
                Accessible.name: text
                onToggled: form.view.downloadDocuments = checked
            }

            NumberRow {
                enabled: form.view.offlineSupport
                label: Texts.text("listSettings.maxDocumentSize")
                inputName: "maxDocumentSize"
                value: form.view.maxDocumentSizeText
                onEdited: text => form.view.maxDocumentSizeText = text
            }

            NumberRow {
                label: Texts.text("listSettings.rowLimit")
                inputName: "rowLimit"
                value: form.view.maxQuerySizeText
                onEdited: text => form.view.maxQuerySizeText = text
            }

            DialogButton {
                objectName: "resetCache"
                anchors.horizontalCenter: parent.horizontalCenter
                width: form.width * 0.7
                text: Texts.text("resetCache")
                onClicked: form.view.resetTapped()
            }
        }
    }
}
