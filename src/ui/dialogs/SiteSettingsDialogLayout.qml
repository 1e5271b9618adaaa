import QtQuick
import QtQuick.Controls.Basic
import Kelvane.Ui

// The site editor: name, address, sign-in method, domain, user name and password, then the help text.
Rectangle {
    id: form

    required property SiteSettingsDialog view

    objectName: "siteSettingsDialog"
    color: Theme.surface

    Flickable {
        id: scroller

        anchors.fill: parent
        contentHeight: fields.height + 2 * Theme.spacing
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollIndicator.vertical: ScrollIndicator {}

        Column {
            id: fields

            x: Theme.spacing
            y: Theme.spacing
            width: scroller.width - 2 * Theme.spacing
            spacing: Theme.spacing

            FormField {
                width: parent.width
                inputName: "siteName"
                label: Texts.text("siteSettings.name")
                value: form.view.siteName
                onEdited: text => form.view.siteName = text
            }

            FormField {
                width: parent.width
                inputName: "siteUrl"
                label: Texts.text("siteSettings.url")
                value: form.view.siteUrl
                input.inputMethodHints: Qt.ImhUrlCharactersOnly | Qt.ImhNoAutoUppercase
                onEdited: text => form.view.siteUrl = text
                onFocusLost: form.view.urlEdited()
            }

            Column {
                width: parent.width
                spacing: Theme.spacingTiny

                Label {
                    width: parent.width
                    text: Texts.text("siteSettings.authMethod")
                    font.pixelSize: Theme.fontSmall
                    color: Theme.textSecondary
                }

                DropDownPopOver {
                    objectName: "authMethod"
                    width: parent.width
                    accessibleName: Texts.text("siteSettings.authMethod")
                    staticData: true
                    fixedPopOverHeight: true
                    popOverWidth: Math.min(320, form.width)
                    options: form.view.authenticationOptions
                    selectedOptions: form.view.authenticationSelection
                    callBack: function (chosen) {
                        defaultCallBack(chosen);
                        form.view.authenticationChosen(chosen);
                    }
                }
            }

            FormField {
                width: parent.width
                inputName: "siteDomain"
                enabled: form.view.domainEnabled
                label: Texts.text("siteSettings.domain")
                value: form.view.siteDomain
                onEdited: text => form.view.siteDomain = text
            }

            FormField {
                width: parent.width
                inputName: "siteUser"
                enabled: form.view.userNameEnabled
                label: Texts.text("siteSettings.userName")
                value: form.view.siteUser
                input.inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
                onEdited: text => form.view.siteUser = text
            }

            FormField {
                width: parent.width
                inputName: "sitePassword"
                password: true
                enabled: form.view.passwordEnabled
                label: Texts.text("siteSettings.password")
                value: form.view.sitePassword
                onEdited: text => form.view.sitePassword = text
            }

            Label {
                width: parent.width
                topPadding: Theme.spacing
                text: Texts.text("requiredPrivileges")
                font.pixelSize: Theme.fontBody
                font.weight: Font.DemiBold
                color: Theme.text
                wrapMode: Text.Wrap
            }

            Label {
                width: parent.width
                text: Texts.text("addUpdateSiteHelp")
                font.pixelSize: Theme.fontSmall
                color: Theme.textSecondary
                wrapMode: Text.Wrap
            }
        }
    }
}
