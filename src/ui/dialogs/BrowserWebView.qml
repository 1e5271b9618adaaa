import QtQuick
import QtWebView
import Kelvane.Ui

// The platform's web view, loaded on demand. A navigation that leaves the web is stopped.
WebView {
    id: web

    property BrowserView view: null

    objectName: "browserWebView"

    function start() {
        if (!view)
            return;
        if (view.html)
            loadHtml(view.content, "");
        else if (view.mayLoad(view.content))
            url = view.content;
        links.target = engineView();
    }

    // On a desktop the page is a web engine's view inside this one, made by the first load.
    function engineView() {
        for (let i = 0; i < children.length; ++i) {
            if (children[i].navigationRequested !== undefined)
                return children[i];
        }
        return null;
    }

    // A link to another program starts no load, so the check below never sees it: the engine would hand it to the
    // desktop's handler, whatever its scheme. The engine asks here first, for every navigation.
    Connections {
        id: links

        target: null
        ignoreUnknownSignals: true

        function onNavigationRequested(request) {
            if (!web.view || web.view.mayLoad(request.url))
                return;
            request.reject();
            if (request.isMainFrame)
                web.view.leave(request.url);
        }
    }

    onLoadingChanged: request => {
        if (view && request.status === WebView.LoadStartedStatus && !view.mayLoad(request.url))
            stop();
    }
}
