import QtQuick
import Cashier.Kit
import Cashier.VoucherDialogs

// The voucher information dialog of the dine-in checkout and of the voucher-first question.
Item {
    id: dialog
    objectName: "afterVoucherInformationDialog"
    property var prepare
    property var payTypeInfo
    property var goodsList
    property bool couponFirstFlag: false
    property QtObject logic: Controllers.find("AfterVoucherInformationLogic")

    implicitWidth: body.width
    implicitHeight: body.height
    Component.onCompleted: if (logic) logic.start(dialog, { prepare: dialog.prepare, payTypeInfo: dialog.payTypeInfo,
                                                            goodsList: dialog.goodsList,
                                                            couponFirstFlag: dialog.couponFirstFlag })
    VoucherInformationView {
        id: body
        logic: dialog.logic
        dialog: dialog
        fixedTitle: true
        onConfirmed: if (dialog.logic) dialog.logic.confirm()
    }
}
