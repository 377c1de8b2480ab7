import QtQuick
import Cashier.Kit
import Cashier.Debug

// The device information page: the device detail collected at start, "获取中..." while there is
// none.
DebugTestPage {
    id: page
    objectName: "devicesInfoPage"
    title: "获取设备信息"

    DevicesInfoState { id: state }

    Column {
        width: parent.width
        spacing: ScreenScale.w(12)
        AppText {
            objectName: "devicesInfoLine0"
            width: parent.width
            wrapMode: Text.WrapAnywhere
            text: "设备信息: " + (state.deviceInfo !== "" ? state.deviceInfo : "获取中...")
            font.pointSize: 20
            color: Theme.textPrimary
        }
        AppText {
            objectName: "devicesInfoLine1"
            text: "获取中..."
            font.pointSize: 20
            color: Theme.textPrimary
        }
        AppText {
            objectName: "devicesInfoLine2"
            text: "获取中..."
            font.pointSize: 20
            color: Theme.textPrimary
        }
    }
}
