import QtQuick
import Cashier.VoucherDialogs

// The pay-first voucher conflict question (true: write off anyway) and its notice mode.
Item {
    id: dialog
    objectName: "advanceVoucherAbnormalDialog"
    required property bool isPartPaid
    required property var detail
    required property var itemInfo

    implicitWidth: body.width
    implicitHeight: body.height
    VoucherAbnormalState { id: abnormal }
    Component.onCompleted: abnormal.startAdvance(dialog, { isPartPaid: dialog.isPartPaid,
                                                           detail: dialog.detail, itemInfo: dialog.itemInfo })
    VoucherAbnormalView { id: body; state: abnormal; dialog: dialog }
}
