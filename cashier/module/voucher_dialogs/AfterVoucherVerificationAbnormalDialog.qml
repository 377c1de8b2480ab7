import QtQuick
import Cashier.VoucherDialogs

// The dine-in voucher conflict question; continuing completes the voucher payment itself.
Item {
    id: dialog
    objectName: "afterVoucherAbnormalDialog"
    required property VoucherAbnormalState logic

    implicitWidth: body.width
    implicitHeight: body.height
    Component.onCompleted: logic.attach(dialog)
    VoucherAbnormalView { id: body; logic: dialog.logic; dialog: dialog; fixedCloseRow: true }
}
