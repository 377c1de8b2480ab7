import QtQuick
import Cashier.Kit
import Cashier.VoucherDialogs

// The voucher information dialog of the dine-in checkout and of the voucher-first question.
Item {
    id: dialog
    objectName: "afterVoucherInformationDialog"
    required property var prepare
    required property var payTypeInfo
    required property var goodsList
    required property bool couponFirstFlag
    required property AfterVoucherInformationLogic logic

    implicitWidth: body.width
    implicitHeight: body.height
    Component.onCompleted: logic.start(dialog)
    VoucherInformationView {
        id: body
        logic: dialog.logic
        dialog: dialog
        fixedTitle: true
        onConfirmed: dialog.logic.confirm()
    }
}
