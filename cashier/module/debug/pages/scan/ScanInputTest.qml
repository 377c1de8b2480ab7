import QtQuick
import Cashier.Kit
import Cashier.Debug

// The scan input test page: the text of the last scan a keyboard-wedge scanner typed.
DebugTestPage {
    id: page
    objectName: "scanInputTest"
    title: "扫码测试页"

    property string result: "unKnow"

    // The monitor takes the keys once the frame has taken the focus for the page.
    Component.onCompleted: Qt.callLater(() => monitor.forceActiveFocus())

    ScanMonitor {
        id: monitor
        objectName: "scanMonitor"
        anchors.fill: parent
        onScanned: (text) => page.result = text

        AppText {
            objectName: "scanResult"
            anchors.centerIn: parent
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WrapAnywhere
            text: page.result
            color: Theme.textPrimary
            size: AppText.Amount
        }
    }
}
