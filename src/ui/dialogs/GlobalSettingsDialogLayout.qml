import QtQuick
import QtQuick.Controls.Basic
import Kelvane.Ui

// The global settings: the connection time-out, then the about, feedback and password buttons. The rows of the
// clean-up after uploads and of the idle time are there but hidden.
Rectangle {
    id: form

    required property GlobalSettingsDialog view

    objectName: "globalSettingsDialog"
    color: Theme.surface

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
            spacing: Theme.spacingLarge

            Item {
                width: parent.width
                height: Math.max(timeoutLabel.implicitHeight, timeout.implicitHeight)

                Label {
                    id: timeoutLabel

                    anchors.left: parent.left
                    anchors.right: timeout.left
                    anchors.rightMargin: Theme.spacing
                    anchors.verticalCenter: parent.verticalCenter
                    text: Texts.text("globalSettings.connectionTimeout")
                    font.pixelSize: Theme.fontBody
                    color: Theme.text
                    wrapMode: Text.Wrap
                }

                IntegerInput {
                    id: timeout

                    objectName: "connectionTimeout"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    text: form.view.connectionTimeoutText
                    Accessible.name: timeoutLabel.text
                    onTextEdited: form.view.connectionTimeoutText = text
                }
            }

            CheckBox {
                objectName: "cleanAfterUpload"
                visible: false
                width: parent.width
                text: Texts.text("globalSettings.removeLocalFilesAfterUpload")
                checked: form.view.cleanAfterUpload
                Accessible.name: text
                onToggled: form.view.cleanAfterUpload = checked
            }

            Item {
                visible: false
                width: parent.width
                height: idleTime.implicitHeight

                Label {
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    text: Texts.text("globalSettings.syncIdleTime")
                }

                IntegerInput {
                    id: idleTime

                    objectName: "syncIdleTime"
                    anchors.right: parent.right
                    text: form.view.syncIdleTimeText
                    Accessible.name: Texts.text("globalSettings.syncIdleTime")
                    onTextEdited: form.view.syncIdleTimeText = text
                }
            }

            DialogButton {
                objectName: "aboutButton"
                anchors.horizontalCenter: parent.horizontalCenter
                width: form.width * 0.7
                text: Texts.text("aboutUs")
                onClicked: form.view.aboutTapped()
            }

            DialogButton {
                objectName: "feedbackButton"
                anchors.horizontalCenter: parent.horizontalCenter
                width: form.width * 0.7
                text: Texts.text("feedbackAndFeature")
                onClicked: form.view.feedbackTapped()
            }

            DialogButton {
                objectName: "passwordButton"
                anchors.horizontalCenter: parent.horizontalCenter
                width: form.width * 0.7
                text: Texts.text("globalSettings.password")
                onClicked: form.view.passwordTapped()
            }
        }
    }
}
