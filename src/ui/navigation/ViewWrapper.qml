import QtQuick
import Kelvane.Ui

// The item of one view on a navigator's stack: it draws the view through the view's own layout.
Item {
    id: wrapper

    required property ViewEntry entry

    objectName: "viewWrapper"
    clip: true

    Component.onCompleted: {
        const component = Qt.createComponent(entry.view.layoutUrl);
        if (component.status === Component.Error) {
            console.warn(component.errorString());
            return;
        }
        component.createObject(wrapper, {
            "view": entry.view,
            "width": Qt.binding(() => wrapper.width),
            "height": Qt.binding(() => wrapper.height)
        });
    }
}
