import QtQuick
import Cashier.VoucherDialogs

// The pay-first voucher conflict question (true: write off anyway) and its notice mode.
Item {
    id: dialog
    objectName: "advanceVoucherAbnormalDialog"
    required property VoucherAbnormalState logic

    implicitWidth: body.width
    implicitHeight: body.height
    Component.onCompleted: logic.attach(dialog)
    VoucherAbnormalView { id: body; logic: dialog.logic; dialog: dialog }
}
