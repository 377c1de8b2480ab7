import QtQuick
import Cashier.Kit
import Cashier.Debug

// The price display test page: one button that shows "100" on the serial price display.
DebugTestPage {
    id: page
    objectName: "digitalDisplayTest"
    title: "Windows电子秤测试页"

    DigitalDisplayTestState { id: state }

    DebugTextButton {
        objectName: "digitalDisplayShow"
        anchors.centerIn: parent
        text: "数字客显显示金额"
        onTapped: state.showAmount()
    }
}
