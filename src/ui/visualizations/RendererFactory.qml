import QtQuick

// Makes a row's renderer by the kind of its record, from the renderer components it is given. The list that holds
// it reuses its rows, so a renderer made once is handed row after row as the list scrolls, and a row of another kind
// gets a renderer of its own kind.
Loader {
    // The record's kind, such as "common", "details" or "more".
    property string kind: ""
    // The renderer component of each kind; a kind without one gets no renderer.
    property var renderers: ({})

    objectName: "rendererFactory"
    sourceComponent: renderers[kind] !== undefined ? renderers[kind] : null
}
