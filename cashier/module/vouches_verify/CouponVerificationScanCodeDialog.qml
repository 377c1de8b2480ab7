import QtQuick
import Cashier.Kit
import Cashier.VouchesVerify

// The verify-first dialog of the ordering page: the voucher platform and the code, scanned or
// typed. Closes with the code, or with nothing from the close button; the caller reads the chosen
// platform from the selected-voucher state.
Item {
    id: root
    objectName: "couponVerificationScanCodeDialog"
    readonly property real u: ScreenScale.factor
    implicitWidth: 383 * u
    implicitHeight: body.implicitHeight + 32 * u

    SwitchScanOrInput { id: switchState }

    Rectangle { anchors.fill: parent; radius: 8 * root.u; color: Theme.white }
    Column {
        id: body
        x: 16 * root.u
        y: 16 * root.u
        width: parent.width - 32 * root.u
        spacing: 14 * root.u

        CouponVerificationScanCodeDialogHead {
            width: parent.width
            switchState: switchState
            onCloseRequested: Dialogs.closeSelf(root)
        }
        ConsumerCouponVerificationType { width: parent.width }
        ConsumerSwitchScanOrInputBody {
            width: parent.width
            scan: switchState.scan
            onHandedOver: function(code) { Dialogs.closeSelf(root, String(code)) }
        }
    }
}
