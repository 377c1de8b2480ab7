import QtQuick
import QtWebEngine

// The page's web content: Qt WebEngine's view of the address, reporting its loading progress.
WebEngineView {
    id: view
    objectName: "webEngineView"
    required property string address
    signal progress(int percent)

    url: address
    onLoadProgressChanged: view.progress(view.loadProgress)
}
