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

    // Each made the first time it is needed, so that the start, which shows none of them, loads none of their files.
    property var _components: ({})

    function _component(file: string): Component {
        if (!_components[file])
            _components[file] = Qt.createComponent(file);
        return _components[file];
    }

    Connections {
        target: layer.window

        function onFrameOpened(frame) {
            layer._component("../dialogs/ModalViewSkin.qml").createObject(layer, {"frame": frame});
        }

        // The file options of a document, at the control that was tapped.
        function onFileOptionsOpened(request) {
            const options = request.options;
            const popOver = layer._component("../popovers/PopOver.qml").createObject(layer) as Popup;
            const menu = layer._component("../popovers/PopOverEditOptions.qml").createObject(popOver.contentItem);
            menu.objectName = "fileOptions";
            menu.width = 250;
            menu.height = options.length * menu.buttonsHeight;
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
