import QtQuick
import QtQuick.Controls.Basic
import Kelvane.Ui

// The layer over the whole window that holds the dialog frames, newest on top.
Item {
    id: layer

    required property MainViewCommons window

    objectName: "modalLayer"
    anchors.fill: parent
    z: 100

    Component {
        id: frameComponent

        ModalViewSkin {}
    }

    Component {
        id: optionsComponent

        PopOver {}
    }

    Component {
        id: optionsMenuComponent

        PopOverEditOptions {}
    }

    Connections {
        target: layer.window

        function onFrameOpened(frame) {
            frameComponent.createObject(layer, {"frame": frame});
        }

        // The file options of a document, at the control that was tapped.
        function onFileOptionsOpened(request) {
            const options = request.options;
            const popOver = optionsComponent.createObject(layer) as Popup;
            const menu = optionsMenuComponent.createObject(popOver.contentItem);
            menu.objectName = "fileOptions";
            menu.width = 250;
            menu.height = options.length * PopOverEditOptions.BUTTONS_HEIGHT;
            menu.options = options;
            menu.callBack = function (option) {
                popOver.hidePopOver();
                for (let i = 0; i < options.length; ++i) {
                    if (options[i].value === option.value) {
                        request.choose(i);
                        return;
                    }
                }
            };
            popOver.closeFunction = function () { request.closed(); };
            popOver.buttonClicked = request.anchor;
            popOver.setPopOverContent(menu, false);
            popOver.show(layer);
        }
    }
}
