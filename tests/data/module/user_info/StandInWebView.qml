import QtQuick
import Cashier.Kit

// Stands in for the web engine's view in the web page's tests (the engine does not run under the
// address sanitizer): shows the address and reports the progress the test sets.
Rectangle {
    id: view
    objectName: "standInWebView"
    required property string address
    signal progress(int percent)
    color: Theme.surfacePage
    Text {
        objectName: "standInAddress"
        anchors.centerIn: parent
        text: view.address
        color: Theme.textPrimary
        font.family: Theme.fontFamily
        font.pixelSize: 24
    }
}
