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
    }

    onLoadingChanged: request => {
        if (view && request.status === WebView.LoadStartedStatus && !view.mayLoad(request.url))
            stop();
    }
}
