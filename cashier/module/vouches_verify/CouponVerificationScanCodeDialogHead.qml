import QtQuick
import Cashier.Kit
import Cashier.VouchesVerify

// Head of the verify-first dialog: "verify_coupon", the scan/keypad switch and the close button.
Item {
    id: head
    property SwitchScanOrInput switchState: null
    readonly property real u: ScreenScale.factor
    signal closeRequested()
    height: 28 * u
    AppText {
        anchors.verticalCenter: parent.verticalCenter
        anchors.left: parent.left
        text: qsTrId("verify_coupon")
        font.pixelSize: 17 * head.u
        font.bold: true
        color: Theme.textDark
    }
    Row {
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        spacing: 14 * head.u
        ConsumerSwitchScanOrInputWidget { switchState: head.switchState; anchors.verticalCenter: parent.verticalCenter }
        DialogCloseMark {
            objectName: "couponDialogClose"
            anchors.verticalCenter: parent.verticalCenter
            touchMargin: 8 * head.u
            onTapped: head.closeRequested()
        }
    }
}
