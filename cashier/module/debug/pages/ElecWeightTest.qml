import QtQuick
import Cashier.Kit
import Cashier.Debug

// The scale test page: the connection state with the last reading, connect and stop. Leaving the
// page closes the port.
DebugTestPage {
    id: page
    objectName: "elecWeightTest"
    title: "Windows电子秤测试页"

    ElecWeightTestState { id: state }

    Column {
        spacing: ScreenScale.w(16)
        AppText {
            objectName: "elecWeightStatus"
            text: state.statusText
            size: AppText.Title
            color: Theme.textPrimary
        }
        DebugTextButton {
            objectName: "elecWeightConnect"
            text: "连接称重"
            onTapped: state.connectWeigh()
        }
        DebugTextButton {
            objectName: "elecWeightClose"
            text: "停止称重"
            onTapped: state.closeWeigh()
        }
    }
}
