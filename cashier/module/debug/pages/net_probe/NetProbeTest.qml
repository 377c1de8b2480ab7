import QtQuick
import Cashier.Kit
import Cashier.Debug

// The network probe test page: four buttons above the log of the probes run from it.
DebugTestPage {
    id: page
    objectName: "netProbeTest"
    title: "Network Probe Test"

    property NetProbeTestLogic logic: NetProbeTestLogic {}

    Flow {
        id: buttons
        anchors { left: parent.left; right: parent.right; top: parent.top }
        spacing: ScreenScale.w(12)
        DebugTextButton { objectName: "probeBaseUrl"; color: Theme.accent; text: "探测 BaseUrl"; onTapped: page.logic.probeBaseUrl() }
        DebugTextButton { objectName: "probeShop"; color: Theme.accent; text: "探测 " + page.logic.shopHost; onTapped: page.logic.probeShop() }
        DebugTextButton { objectName: "probeBadHost"; color: Theme.accent; text: "探测错误地址"; onTapped: page.logic.probeBadHost() }
        DebugTextButton { objectName: "probeClear"; color: Theme.textIcon; text: "清空日志"; onTapped: page.logic.clearLog() }
    }
    Rectangle {
        id: divider
        anchors { left: parent.left; right: parent.right; top: buttons.bottom; topMargin: ScreenScale.w(12) }
        height: 1
        color: Theme.divider
    }
    ListView {
        objectName: "probeLog"
        anchors { left: parent.left; right: parent.right; top: divider.bottom; bottom: parent.bottom; topMargin: ScreenScale.w(12) }
        clip: true
        model: page.logic.lines
        delegate: AppText {
            required property string modelData
            width: ListView.view.width
            text: modelData
            wrapMode: Text.WrapAnywhere
            color: Theme.textPrimary
            face: AppText.Mono
            font.pointSize: 12
        }
    }
}
