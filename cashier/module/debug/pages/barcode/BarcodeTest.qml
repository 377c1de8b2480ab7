import QtQuick
import Cashier.Kit
import Cashier.Debug

// The barcode test page: a Code 128 symbol of the configuration, or why the data cannot be
// encoded, with its SVG, PNG and PDF exports.
DebugTestPage {
    id: page
    objectName: "barcodeTest"
    title: "BarcodeTest"

    property alias conf: conf
    BarcodeConf { id: conf }

    BarcodeView {
        anchors.horizontalCenter: parent.horizontalCenter
        conf: conf
    }
}
