import QtQuick
import Cashier.Kit
import Cashier.VoucherDialogs

// The voucher information dialog of the pay-first counter, the fast-food checkout and the order
// records.
Item {
    id: dialog
    objectName: "advanceVoucherInformationDialog"
    required property var couponInfo
    required property var payType
    required property var goodsList
    required property bool isFromQuickMeal
    required property AdvanceVoucherInformationLogic logic

    implicitWidth: body.width
    implicitHeight: body.height
    Component.onCompleted: logic.start(dialog)
    VoucherInformationView {
        id: body
        logic: dialog.logic
        dialog: dialog
        onConfirmed: dialog.logic.confirm()
    }
}
