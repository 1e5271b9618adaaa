import QtQuick
import Kelvane.Ui

// The viewer's body: the web page, made only when there is one to show; a file shows nothing here.
Rectangle {
    id: browser

    required property BrowserView view

    objectName: "browserView"
    color: Theme.surface

    Loader {
        id: page

        objectName: "browserPage"
        anchors.fill: parent
        active: browser.view.showsPage && browser.view.pageAlive
        source: "BrowserWebView.qml"
        onLoaded: {
            item.view = browser.view;
            item.start();
        }
    }

    Component.onCompleted: browser.view.shown()
}
