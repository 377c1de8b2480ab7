import QtQuick
import Cashier.Kit
import Cashier.VoucherDialogs

// The voucher information dialog of the pay-first counter, the fast-food checkout and the order
// records.
Item {
    id: dialog
    objectName: "advanceVoucherInformationDialog"
    property var couponInfo
    property var payType
    property var goodsList
    property var isFromQuickMeal
    property QtObject logic: Controllers.find("AdvanceVoucherInformationLogic")

    implicitWidth: body.width
    implicitHeight: body.height
    Component.onCompleted: if (logic) logic.start(dialog, { couponInfo: dialog.couponInfo, payType: dialog.payType,
                                                            goodsList: dialog.goodsList,
                                                            isFromQuickMeal: dialog.isFromQuickMeal === true })
    VoucherInformationView {
        id: body
        logic: dialog.logic
        dialog: dialog
        onConfirmed: if (dialog.logic) dialog.logic.confirm()
    }
}
