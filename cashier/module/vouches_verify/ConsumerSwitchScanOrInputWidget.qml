import QtQuick
import Cashier.Kit
import Cashier.VouchesVerify

// The text button that switches the verify-first dialog between scanning and the keypad.
AppText {
    id: button
    objectName: "consumerSwitchScanOrInput"
    property SwitchScanOrInput switchState: null
    text: qsTrId(switchState && !switchState.scan ? "scan_coupon" : "input_coupon")
    font.pixelSize: 14 * ScreenScale.factor
    color: Theme.accent
    MouseArea { anchors.fill: parent; onClicked: if (button.switchState) button.switchState.changeVerifyType() }
}
