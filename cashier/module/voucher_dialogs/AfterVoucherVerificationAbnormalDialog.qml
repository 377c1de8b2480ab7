import QtQuick
import Cashier.VoucherDialogs

// The dine-in voucher conflict question; continuing completes the voucher payment itself.
Item {
    id: dialog
    objectName: "afterVoucherAbnormalDialog"
    required property string couponSource
    required property var detail
    required property bool splitHasItemDiscount
    required property var itemIdList
    required property var itemInfo
    required property real splitNum
    required property real writeOffCount
    required property var splitGoods
    required property var discountItemIdList

    implicitWidth: body.width
    implicitHeight: body.height
    VoucherAbnormalState { id: abnormal }
    Component.onCompleted: abnormal.startAfter(dialog, {
        couponSource: dialog.couponSource, detail: dialog.detail, splitHasItemDiscount: dialog.splitHasItemDiscount,
        itemIdList: dialog.itemIdList, itemInfo: dialog.itemInfo, splitNum: dialog.splitNum,
        writeOffCount: dialog.writeOffCount, splitGoods: dialog.splitGoods,
        discountItemIdList: dialog.discountItemIdList })
    VoucherAbnormalView { id: body; state: abnormal; dialog: dialog; fixedCloseRow: true }
}
