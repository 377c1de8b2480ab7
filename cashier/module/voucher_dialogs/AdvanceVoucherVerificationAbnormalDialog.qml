import QtQuick
import Cashier.VoucherDialogs

// The pay-first voucher conflict question (true: write off anyway) and its notice mode.
Item {
    id: dialog
    objectName: "advanceVoucherAbnormalDialog"
    property var isPartPaid
    property var detail
    property var itemInfo

    implicitWidth: body.width
    implicitHeight: body.height
    VoucherAbnormalState { id: abnormal }
    Component.onCompleted: abnormal.startAdvance(dialog, { isPartPaid: dialog.isPartPaid === true,
                                                           detail: dialog.detail, itemInfo: dialog.itemInfo })
    VoucherAbnormalView { id: body; state: abnormal; dialog: dialog }
}
